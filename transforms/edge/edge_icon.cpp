// The picture behind Edge's icon.
#include "icon_paint.h"

// Outlines on black in the few colours the effect draws with: a window, a disc, a bar.
void DrawEdgeIcon(IconPixels& pixels)
{
    Fill(pixels, kBlack);
    for (int i = 3; i <= 20; ++i) {
        pixels[3][i] = pixels[i][3] = kWhite;
        pixels[20][i] = pixels[i][20] = kWhite;
    }
    for (int i = 4; i <= 19; ++i)
        pixels[7][i] = kAqua;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const int d2 = (x - 22) * (x - 22) + (y - 21) * (y - 21);
            if (d2 >= 49 && d2 < 64)
                pixels[y][x] = kYellow;
        }
    for (int x = 4; x <= 28; ++x)
        pixels[28][x] = kLime;
    for (int y = 24; y <= 28; ++y)
        pixels[y][4] = kFuchsia;
}
