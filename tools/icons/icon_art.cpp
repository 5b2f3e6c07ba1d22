#include "icon_art.h"

#include <cstring>

static void Fill(IconPixels& pixels, uint8_t colour)
{
    for (auto& row : pixels)
        for (uint8_t& p : row)
            p = colour;
}

static void Disc(IconPixels& pixels, int cx, int cy, int radius, uint8_t colour)
{
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if (x >= 0 && y >= 0 && x < kIconSize && y < kIconSize &&
                (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
                pixels[y][x] = colour;
}

// White flakes of three sizes falling on a night sky, a drift along the bottom.
static void DrawSnow(IconPixels& pixels)
{
    Fill(pixels, kNavy);
    const int flakes[][3] = {{5, 4, 1}, {16, 3, 2}, {26, 6, 1}, {10, 11, 2}, {22, 13, 1},
                             {4, 18, 1}, {15, 19, 1}, {27, 19, 2}, {9, 24, 1}, {20, 23, 1}};
    for (const auto& f : flakes)
        Disc(pixels, f[0], f[1], f[2], kWhite);
    for (int x = 0; x < kIconSize; ++x)
        for (int y = 28 - (x % 11 < 6 ? x % 11 / 2 : (10 - x % 11) / 2); y < kIconSize; ++y)
            pixels[y][x] = y == kIconSize - 1 ? kSilver : kWhite;
}

// A 1-pixel circle: the pixels whose distance from the centre rounds to the radius.
static void Ring(IconPixels& pixels, int cx, int cy, int radius, uint8_t colour)
{
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            int d4 = 4 * ((x - cx) * (x - cx) + (y - cy) * (y - cy));
            if (d4 >= (2 * radius - 1) * (2 * radius - 1) && d4 < (2 * radius + 1) * (2 * radius + 1))
                pixels[y][x] = colour;
        }
}

// Ripples on dark water, each fading from bright cyan at the strike to teal further out.
static void DrawRain(IconPixels& pixels)
{
    Fill(pixels, kBlack);
    Ring(pixels, 12, 12, 11, kNavy);
    Ring(pixels, 12, 12, 7, kTeal);
    Ring(pixels, 12, 12, 3, kAqua);
    Ring(pixels, 24, 24, 6, kTeal);
    Ring(pixels, 24, 24, 2, kAqua);
    Disc(pixels, 27, 6, 1, kAqua);
}

// White discs passing a train window: far ones small and high, near ones large and low.
static void DrawRailpane(IconPixels& pixels)
{
    Fill(pixels, kBlack);
    const int discs[][3] = {{6, 5, 0}, {15, 7, 1}, {25, 6, 0}, {9, 13, 1}, {22, 14, 2}, {13, 23, 4}, {27, 26, 5}};
    for (const auto& d : discs)
        Disc(pixels, d[0], d[1], d[2], kWhite);
    for (int x = 1; x < 7; ++x)  // the big near disc trails a streak of speed
        pixels[23][x] = kGrey;
    for (int i = 0; i < kIconSize; ++i) {
        pixels[0][i] = pixels[kIconSize - 1][i] = kSilver;
        pixels[i][0] = pixels[i][kIconSize - 1] = kSilver;
    }
}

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
static void DrawPlanets(IconPixels& pixels)
{
    Fill(pixels, kBlack);
    Sphere(pixels, 11, 11, 9, kMaroon, kRed);
    Sphere(pixels, 24, 23, 6, kNavy, kBlue);
    Sphere(pixels, 25, 5, 3, kGreen, kLime);
    Sphere(pixels, 5, 26, 3, kOlive, kYellow);
}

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
static void DrawStar(IconPixels& pixels)
{
    Fill(pixels, kBlack);
    const int sparkles[][4] = {{15, 14, 6, kYellow}, {6, 6, 2, kAqua},  {26, 5, 1, kFuchsia},
                               {25, 24, 4, kLime},   {6, 25, 2, kWhite}, {27, 14, 1, kRed}};
    for (const auto& s : sparkles)
        Cross(pixels, s[0], s[1], s[2], static_cast<uint8_t>(s[3]));
}

bool DrawIcon(const char* name, IconPixels& pixels)
{
    struct Art {
        const char* name;
        void (*draw)(IconPixels&);
    };
    static const Art arts[] = {
        {"Snow", DrawSnow},
        {"Rain", DrawRain},
        {"Railpane", DrawRailpane},
        {"Planets", DrawPlanets},
        {"Star", DrawStar},
    };
    for (const Art& art : arts) {
        if (std::strcmp(art.name, name) == 0) {
            art.draw(pixels);
            return true;
        }
    }
    return false;
}
