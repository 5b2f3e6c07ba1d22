// The picture behind Planets's icon.
#include "icon_paint.h"

// A disc dark at the rim and bright in the middle; the bound r * r + r rounds its outline
// instead of leaving a lone pixel at each end of the axes.
static void Sphere(IconPixels& pixels, int cx, int cy, int radius, uint8_t rim, uint8_t core)
{
    const int inner = radius / 2;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d2 <= inner * inner + inner)
                pixels[y][x] = core;
            else if (d2 <= radius * radius + radius)
                pixels[y][x] = rim;
        }
}

// Shaded spheres on a black sky.
void DrawPlanetsIcon(IconPixels& pixels)
{
    Fill(pixels, kBlack);
    Sphere(pixels, 11, 11, 9, kMaroon, kRed);
    Sphere(pixels, 24, 23, 6, kNavy, kBlue);
    Sphere(pixels, 25, 5, 3, kGreen, kLime);
    Sphere(pixels, 5, 26, 3, kOlive, kYellow);
}
