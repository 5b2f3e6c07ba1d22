// The picture behind Sepia's icon.
#include "icon_paint.h"

// An old photograph: a sun over hills, all in browns, in a light frame.
void DrawSepiaIcon(IconPixels& pixels)
{
    Fill(pixels, kOlive);
    Disc(pixels, 21, 10, 5, kYellow);
    for (int x = 0; x < kIconSize; ++x) {
        const int hill = 20 + (x < 16 ? (16 - x) / 4 : (x - 16) / 3) - (x > 8 && x < 20 ? 3 : 0);
        for (int y = hill; y < kIconSize; ++y)
            pixels[y][x] = kMaroon;
    }
    for (int i = 0; i < kIconSize; ++i) {
        pixels[0][i] = pixels[1][i] = pixels[kIconSize - 1][i] = pixels[kIconSize - 2][i] = kSilver;
        pixels[i][0] = pixels[i][1] = pixels[i][kIconSize - 1] = pixels[i][kIconSize - 2] = kSilver;
    }
}
