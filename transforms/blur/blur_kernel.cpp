/*
 * Computes one blurred pixel from a centre pixel and its four neighbours, found through
 * PixelView's wrapping lookups.
 */
#include "blur_kernel.h"

uint32_t BlurColor(uint32_t centre, uint32_t left, uint32_t right, uint32_t up, uint32_t down)
{
    // The weights sum to 1 (0.5 + 0.2 + 3 × 0.1), so a flat area keeps its level but for
    // truncation.
    double red = RedOf(centre) * 0.5;
    double green = GreenOf(centre) * 0.5;
    double blue = BlueOf(centre) * 0.5;
    // Added in this order, each sum a double: which levels lose a step to truncation
    // depends on it.
    const struct {
        uint32_t colour;
        double weight;
    } neighbours[] = {{left, 0.2}, {right, 0.1}, {up, 0.1}, {down, 0.1}};
    for (const auto& neighbour : neighbours) {
        red = RedOf(neighbour.colour) * neighbour.weight + red;
        green = GreenOf(neighbour.colour) * neighbour.weight + green;
        blue = BlueOf(neighbour.colour) * neighbour.weight + blue;
    }
    // static_cast truncates toward zero: fractions are dropped, never rounded up.
    return ColourOf(static_cast<int32_t>(red), static_cast<int32_t>(green), static_cast<int32_t>(blue));
}

uint32_t BlurPixel(const PixelView& picture, int32_t x, int32_t y)
{
    return BlurColor(picture.At(x, y), picture.At(picture.ColumnLeftOf(x), y), picture.At(picture.ColumnRightOf(x), y),
                     picture.At(x, picture.RowAbove(y)), picture.At(x, picture.RowBelow(y)));
}
