#pragma once
// When to put a tick's drawing on the screen. Wine keeps what is drawn into a window in
// memory and copies to the X screen, whenever the program waits for messages, the one
// rectangle around everything drawn since the last copy. A scene whose shapes lie all over
// the screen would have most of the screen copied every tick for a few small shapes; asking
// for the copy after some of the shapes keeps each copy near its shapes, at a price per copy.
#include <cstddef>
#include <cstdint>

#include "scene_canvas.h"

// What one copy costs beyond its pixels, counted in pixels copied: a round trip to Wine's
// server and a request that wakes the X server, against about half a nanosecond a pixel
// copied. Found by trying: at 32 K the small scenes lost more than they saved, at 384 K
// Planets' spheres were seldom far enough apart to be copied on their own.
constexpr int64_t kScreenUpdatePrice = 128 * 1024;

// More shapes than any scene draws in a tick (Railpane's 200 slots erase and draw 400).
constexpr size_t kMostPlannedShapes = 512;

class ScreenUpdatePlan {
public:
    // Plans for the first COUNT of SHAPES (at most kMostPlannedShapes), in drawing order, the
    // copies that make the pixels copied plus the price of every copy least.
    void Make(const EllipseBox* shapes, size_t count, int64_t price = kScreenUpdatePrice);

    // Whether the drawing so far goes to the screen right after shape I. The copy after the
    // last shape is the one the message loop makes anyway: it is never asked for.
    bool ShowsAfter(size_t i) const { return showAfter[i]; }

private:
    int64_t leastCost[kMostPlannedShapes + 1];   // of shapes 0..j-1, the last copy after j-1
    size_t firstOfCopy[kMostPlannedShapes + 1];  // the first shape of that last copy
    bool showAfter[kMostPlannedShapes];
};
