// The picture behind Emboss's icon.
#include "icon_paint.h"

static bool InShapes(int x, int y)
{
    const bool disc = (x - 14) * (x - 14) + (y - 12) * (y - 12) <= 81;
    const bool bar = x >= 5 && x <= 26 && y >= 24 && y <= 27;
    return disc || bar;
}

// A disc and a bar pressed into grey metal: dark just inside their upper left edges, light
// just outside their lower right ones.
void DrawEmbossIcon(IconPixels& pixels)
{
    Fill(pixels, kGrey);
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const bool here = InShapes(x, y);
            const bool upperLeft = InShapes(x - 2, y - 2);
            if (here && !upperLeft)
                pixels[y][x] = kBlack;
            else if (!here && upperLeft)
                pixels[y][x] = kWhite;
        }
}
