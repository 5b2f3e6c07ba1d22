#pragma once
// A picture as the transforms' pixel functions read it: COLORREF values 0x00BBGGRR (red in
// the low byte), row-major, the pixel (x, y) at index x + width * y. Plain memory, so the same
// functions run on a few pixels in the unit tests and on the desktop's picture in the savers.
#include <cstdint>

struct PixelView {
    const uint32_t* pixels;
    int32_t width;
    int32_t height;

    uint32_t At(int32_t x, int32_t y) const { return pixels[x + width * y]; }
    bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Neighbours wrap around the picture's edges, as on a torus.
    int32_t ColumnLeftOf(int32_t x) const { return x == 0 ? width - 1 : x - 1; }
    int32_t ColumnRightOf(int32_t x) const { return x == width - 1 ? 0 : x + 1; }
    int32_t RowAbove(int32_t y) const { return y == 0 ? height - 1 : y - 1; }
    int32_t RowBelow(int32_t y) const { return y == height - 1 ? 0 : y + 1; }
};

constexpr uint32_t RedOf(uint32_t colour)
{
    return colour & 0xFF;
}

constexpr uint32_t GreenOf(uint32_t colour)
{
    return colour >> 8 & 0xFF;
}

constexpr uint32_t BlueOf(uint32_t colour)
{
    return colour >> 16 & 0xFF;
}

// Each channel keeps its low 8 bits.
constexpr uint32_t ColourOf(uint32_t red, uint32_t green, uint32_t blue)
{
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}

// What a transform makes of the picture at (x, y) of its result.
using PixelFunction = uint32_t (*)(const PixelView& picture, int32_t x, int32_t y);
