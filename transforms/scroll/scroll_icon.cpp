// The picture behind Scroll's icon.
#include "icon_paint.h"

// A picture cut and wrapped round: the bottom of a landscape above its sky, and an arrow down.
void DrawScrollIcon(IconPixels& pixels)
{
    Box(pixels, 0, 0, kIconSize - 1, 9, kGreen);
    Box(pixels, 0, 10, kIconSize - 1, kIconSize - 1, kAqua);
    Disc(pixels, 8, 18, 4, kYellow);
    Box(pixels, 0, 27, kIconSize - 1, kIconSize - 1, kGreen);
    Box(pixels, 0, 10, kIconSize - 1, 10, kWhite);
    for (int i = 0; i < 5; ++i)
        Box(pixels, 25 - i, 14 + i, 25 + i, 14 + i, kNavy);
    Box(pixels, 24, 8, 26, 13, kNavy);
}
