/*
 * Each channel's relief is taken from the pixel and its left and upper neighbours, and the three
 * are summed and averaged into one grey.
 */
#include "emboss_pixel.h"

// 128 less a quarter of (2m - l - u): 0.5 .. 255.5 in quarters, exact in a double.
static double EmbossChannel(int32_t centre, int32_t left, int32_t up)
{
    return 128 - (centre - (up + left) / 2.0) / 2.0;
}

uint32_t EmbossColor(uint32_t centre, uint32_t left, uint32_t up)
{
    const double sum = (EmbossChannel(BlueOf(centre), BlueOf(left), BlueOf(up)) +
                        EmbossChannel(GreenOf(centre), GreenOf(left), GreenOf(up))) +
                       EmbossChannel(RedOf(centre), RedOf(left), RedOf(up));
    // The sum, 1.5 .. 766.5, is truncated before dividing by 3: channels of 128, 130.5 and 127 sum
    // to 385.5, read as 385, grey 128.
    const int32_t grey = static_cast<int32_t>(sum) / 3;
    return ColourOf(grey, grey, grey);
}

uint32_t EmbossPixel(const PixelView& picture, int32_t x, int32_t y)
{
    return EmbossColor(picture.At(x, y), picture.At(picture.ColumnLeftOf(x), y), picture.At(x, picture.RowAbove(y)));
}
