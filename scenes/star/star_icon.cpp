// The picture behind Star's icon.
#include "icon_paint.h"

// A cross of 1-pixel arms reaching halfLength pixels out from its centre.
static void Cross(IconPixels& pixels, int cx, int cy, int halfLength, uint8_t colour)
{
    for (int d = -halfLength; d <= halfLength; ++d) {
        if (cx + d >= 0 && cx + d < kIconSize)
            pixels[cy][cx + d] = colour;
        if (cy + d >= 0 && cy + d < kIconSize)
            pixels[cy + d][cx] = colour;
    }
}

// Coloured sparkles of the three frame sizes on a black sky.
void DrawStarIcon(IconPixels& pixels)
{
    Fill(pixels, kBlack);
    const int sparkles[][4] = {{15, 14, 6, kYellow}, {6, 6, 2, kAqua},  {26, 5, 1, kFuchsia},
                               {25, 24, 4, kLime},   {6, 25, 2, kWhite}, {27, 14, 1, kRed}};
    for (const auto& s : sparkles)
        Cross(pixels, s[0], s[1], s[2], static_cast<uint8_t>(s[3]));
}
