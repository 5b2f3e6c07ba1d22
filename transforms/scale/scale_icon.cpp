// The picture behind Scale's icon.
#include "icon_paint.h"

// The desktop at half size on black, with the lines of its way down to the lower right.
void DrawScaleIcon(IconPixels& pixels)
{
    Fill(pixels, kBlack);
    Box(pixels, 12, 12, 27, 27, kBlue);
    Disc(pixels, 23, 16, 2, kYellow);
    Box(pixels, 12, 23, 27, 27, kGreen);
    Box(pixels, 14, 15, 19, 19, kSilver);
    for (int i = 1; i < 10; i += 2)
        pixels[i][i] = kGrey;
}
