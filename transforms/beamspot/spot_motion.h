#pragma once
// Beamspot's lamp: a circle 100 pixels across that travels 7 pixels sideways and 4 up or down
// a tick, turning back at the window's edges.
#include <cstdint>

constexpr int32_t kSpotSize = 100;
constexpr int32_t kSpotStepX = 7;
constexpr int32_t kSpotStepY = 4;

struct Spot {
    int32_t x;  // the top-left corner of the spot's bounding square, client pixels
    int32_t y;
    bool leftward;
    bool upward;
};

constexpr Spot kSpotStart = {0, 0, false, false};

// The spot a tick later in a window of WIDTH x HEIGHT. Each axis looks at the position before
// the step, and a turn moves the spot at once in the new direction.
Spot NextSpot(Spot spot, int32_t width, int32_t height);
