// The picture behind Turn's icon.
#include "icon_paint.h"

// A picture card half turned, narrower than the black around it, with its mirrored back
// showing through as a sliver.
void DrawTurnIcon(IconPixels& pixels)
{
    Fill(pixels, kBlack);
    Box(pixels, 9, 3, 22, 28, kAqua);
    Box(pixels, 9, 3, 22, 8, kBlue);
    Disc(pixels, 18, 14, 3, kYellow);
    Box(pixels, 9, 20, 22, 28, kGreen);
    Box(pixels, 23, 5, 24, 26, kSilver);
    // Arrows round the turning axis.
    Box(pixels, 3, 30, 28, 30, kWhite);
    Box(pixels, 26, 29, 27, 31, kWhite);
}
