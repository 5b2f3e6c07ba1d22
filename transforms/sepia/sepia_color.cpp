#include "sepia_color.h"

uint32_t SepiaColor(uint32_t color)
{
    const int32_t sum = static_cast<int32_t>(RedOf(color) + GreenOf(color) + BlueOf(color));
    // The steps in this order: a quarter of the mean brightness, lifted by a fifth of full.
    double level = sum / 3.0;
    level = level * 0.75;
    level = level / 255.0;
    level = level + 0.2;
    level = level * 255.0;
    const int32_t red = static_cast<int32_t>(level);
    return ColourOf(red, static_cast<int32_t>(red * 0.5), static_cast<int32_t>(red * 0.25));
}

uint32_t SepiaPixel(const PixelView& picture, int32_t x, int32_t y)
{
    return SepiaColor(picture.At(x, y));
}
