/*
 * Each channel is judged alone against its left and upper neighbours, then the three lit-or-off
 * channels are packed back into one colour.
 */
#include "edge_pixel.h"

#include <cmath>

// Lit when |2m - l - u| >= 36: a quarter of it, truncated, above 8.
static uint32_t EdgeChannel(int32_t centre, int32_t left, int32_t up)
{
    const double excess = (centre - (up + left) / 2.0) / 2.0;
    // Example: centre 100 with neighbours 60 and 64 gives 19, lit; a doubled difference of 35
    // gives 8.75, truncated to 8, off.
    return static_cast<int32_t>(std::fabs(excess)) > 8 ? 255 : 0;
}

uint32_t EdgeColor(uint32_t centre, uint32_t left, uint32_t up)
{
    return ColourOf(EdgeChannel(RedOf(centre), RedOf(left), RedOf(up)),
                    EdgeChannel(GreenOf(centre), GreenOf(left), GreenOf(up)),
                    EdgeChannel(BlueOf(centre), BlueOf(left), BlueOf(up)));
}

uint32_t EdgePixel(const PixelView& picture, int32_t x, int32_t y)
{
    return EdgeColor(picture.At(x, y), picture.At(picture.ColumnLeftOf(x), y), picture.At(x, picture.RowAbove(y)));
}
