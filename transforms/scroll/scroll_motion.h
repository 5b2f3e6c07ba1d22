#pragma once
// Scroll's motion: the picture drawn further down every tick with wrap-around, by a step that
// grows by one row a tick and falls back to 0 once it reaches the window's height.
#include <cstdint>

struct ScrollMotion {
    int32_t offset;  // the window row the picture's top row is drawn at, 0 .. height - 1
    int32_t step;    // rows added to the offset per tick
};

constexpr ScrollMotion kScrollStart = {0, 1};

// The motion after a tick that drew the picture at MOTION's offset.
ScrollMotion NextScroll(ScrollMotion motion, int32_t height);

// A copy of picture rows to window rows.
struct ScrollBand {
    int32_t windowTop;
    int32_t pictureTop;
    int32_t rows;
};

// The picture's upper rows, from row 0, land at OFFSET; the rest wrap round to the top.
constexpr ScrollBand UpperBand(int32_t offset, int32_t height)
{
    return {offset, 0, height - offset};
}

constexpr ScrollBand LowerBand(int32_t offset, int32_t height)
{
    return {0, height - offset, offset};
}
