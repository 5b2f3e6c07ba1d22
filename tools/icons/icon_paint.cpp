/*
 * Paints palette indices into the 32 × 32 icon grid. Fill covers every pixel, while Disc and Box
 * walk their bounding square and skip any pixel outside the grid, so shapes may overhang an edge.
 */
#include "icon_paint.h"

void Fill(IconPixels& pixels, uint8_t colour)
{
    for (auto& row : pixels)
        for (uint8_t& p : row)
            p = colour;
}

// Uses squared distances, so no square root is needed; radius 0 paints only the centre pixel.
void Disc(IconPixels& pixels, int cx, int cy, int radius, uint8_t colour)
{
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if (x >= 0 && y >= 0 && x < kIconSize && y < kIconSize &&
                (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
                pixels[y][x] = colour;
}

void Box(IconPixels& pixels, int left, int top, int right, int bottom, uint8_t colour)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (x >= 0 && y >= 0 && x < kIconSize && y < kIconSize)
                pixels[y][x] = colour;
}
