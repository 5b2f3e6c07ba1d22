// The picture behind Blur's icon.
#include "icon_paint.h"

// A bright spot smeared to the right and fading into the dark around it.
void DrawBlurIcon(IconPixels& pixels)
{
    Fill(pixels, kBlack);
    const uint8_t shades[] = {kNavy, kBlue, kGrey, kSilver, kWhite};
    for (int ring = 0; ring < 5; ++ring) {
        const int radius = 13 - ring * 3;
        for (int y = 0; y < kIconSize; ++y)
            for (int x = 0; x < kIconSize; ++x) {
                // Wider than high, and reaching further right than left.
                const int dx = x < 13 ? (x - 13) * 3 / 2 : (x - 13) * 3 / 4;
                if (dx * dx + (y - 16) * (y - 16) <= radius * radius)
                    pixels[y][x] = shades[ring];
            }
    }
}
