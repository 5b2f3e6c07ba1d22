// The picture behind Beamspot's icon.
#include "icon_paint.h"

// Black with one round spot of light through which a bit of desktop shows.
void DrawBeamspotIcon(IconPixels& pixels)
{
    Fill(pixels, kBlack);
    Disc(pixels, 14, 13, 10, kTeal);
    Box(pixels, 6, 15, 24, 24, kGreen);
    Disc(pixels, 18, 9, 3, kYellow);
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x)
            if ((x - 14) * (x - 14) + (y - 13) * (y - 13) > 90)
                pixels[y][x] = kBlack;
}
