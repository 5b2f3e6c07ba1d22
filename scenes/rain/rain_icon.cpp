// The picture behind Rain's icon.
#include "icon_paint.h"

// A 1-pixel circle: the pixels whose distance from the centre rounds to the radius.
static void Ring(IconPixels& pixels, int cx, int cy, int radius, uint8_t colour)
{
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            int d4 = 4 * ((x - cx) * (x - cx) + (y - cy) * (y - cy));
            if (d4 >= (2 * radius - 1) * (2 * radius - 1) && d4 < (2 * radius + 1) * (2 * radius + 1))
                pixels[y][x] = colour;
        }
}

// Ripples on dark water, each fading from bright cyan at the strike to teal further out.
void DrawRainIcon(IconPixels& pixels)
{
    Fill(pixels, kBlack);
    Ring(pixels, 12, 12, 11, kNavy);
    Ring(pixels, 12, 12, 7, kTeal);
    Ring(pixels, 12, 12, 3, kAqua);
    Ring(pixels, 24, 24, 6, kTeal);
    Ring(pixels, 24, 24, 2, kAqua);
    Disc(pixels, 27, 6, 1, kAqua);
}
