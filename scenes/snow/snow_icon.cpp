// The picture behind Snow's icon.
#include "icon_paint.h"

// White flakes of three sizes falling on a night sky, a drift along the bottom.
void DrawSnowIcon(IconPixels& pixels)
{
    Fill(pixels, kNavy);
    const int flakes[][3] = {{5, 4, 1}, {16, 3, 2}, {26, 6, 1}, {10, 11, 2}, {22, 13, 1},
                             {4, 18, 1}, {15, 19, 1}, {27, 19, 2}, {9, 24, 1}, {20, 23, 1}};
    for (const auto& f : flakes)
        Disc(pixels, f[0], f[1], f[2], kWhite);
    for (int x = 0; x < kIconSize; ++x)
        for (int y = 28 - (x % 11 < 6 ? x % 11 / 2 : (10 - x % 11) / 2); y < kIconSize; ++y)
            pixels[y][x] = y == kIconSize - 1 ? kSilver : kWhite;
}
