#pragma once
// Scale's motion: the picture shrinks in 21 ticks from full to half size toward the top-left
// corner, then its half-size copy bounces around the window two pixels a tick on each axis,
// the strips it leaves painted over with two black lines.
#include <cstdint>

constexpr int32_t kShrinkTicks = 21;
// Each shrinking tick takes a fortieth of the size off: the last, tick 20, leaves 20 fortieths,
// half the picture.
constexpr int32_t kShrinkFortieths = 2 * (kShrinkTicks - 1);

// The picture's width or height on shrink tick K, 0 .. 20: (40 - k) / 40 of SIZE.
constexpr int32_t ShrunkSize(int32_t k, int32_t size)
{
    return (kShrinkFortieths - k) * size / kShrinkFortieths;
}

struct Bounce {
    int32_t posX;  // the picture's top-left corner, client pixels
    int32_t posY;
    int32_t dirX;  // +1 or -1
    int32_t dirY;
};

constexpr Bounce kBounceStart = {0, 0, 1, 1};

// A tick later in a window of WIDTH x HEIGHT: two tests an axis, each of which may move it.
Bounce NextBounce(Bounce bounce, int32_t width, int32_t height);

struct TrailLine {
    int32_t fromX, fromY, toX, toY;
};

// The two lines, 2 pixels wide, that cover the strips the picture at (X, Y), HALF_WIDTH x
// HALF_HEIGHT, has just left behind it going (DIR_X, DIR_Y): vertical first.
struct Trail {
    TrailLine vertical;
    TrailLine horizontal;
};

Trail TrailBehind(int32_t x, int32_t y, int32_t dirX, int32_t dirY, int32_t halfWidth, int32_t halfHeight);
