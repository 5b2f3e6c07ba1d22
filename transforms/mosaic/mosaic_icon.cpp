// The picture behind Mosaic's icon.
#include "icon_paint.h"

// A picture of tiles, each one colour, a little darker towards the lower right.
void DrawMosaicIcon(IconPixels& pixels)
{
    const uint8_t tiles[4][4] = {
        {kAqua, kAqua, kTeal, kBlue},
        {kAqua, kYellow, kOlive, kTeal},
        {kLime, kOlive, kRed, kMaroon},
        {kGreen, kGreen, kMaroon, kPurple},
    };
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            Box(pixels, column * 8, row * 8, column * 8 + 7, row * 8 + 7, tiles[row][column]);
}
