/*
 * Reads each pixel from its mirror point: on 4 x 3, (0, 0) reads (3, 2).
 */
#include "overflip_pixel.h"

uint32_t OverflipPixel(const PixelView& picture, int32_t x, int32_t y)
{
    return picture.At(picture.width - 1 - x, picture.height - 1 - y);
}
