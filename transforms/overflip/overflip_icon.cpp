// The picture behind Overflip's icon.
#include "icon_paint.h"

// A landscape turned upside down: the grass on top, the sky and its sun below.
void DrawOverflipIcon(IconPixels& pixels)
{
    Fill(pixels, kBlue);
    Box(pixels, 0, 0, kIconSize - 1, 9, kGreen);
    Box(pixels, 0, 10, kIconSize - 1, 11, kLime);
    Disc(pixels, 8, 23, 4, kYellow);
    // A tree hanging from the grass.
    Box(pixels, 22, 10, 23, 15, kMaroon);
    Disc(pixels, 22, 19, 4, kLime);
    Box(pixels, 13, 28, 18, 29, kWhite);
    Box(pixels, 15, 27, 20, 28, kWhite);
}
