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

bool DrawIcon(const char* name, IconPixels& pixels)
{
    struct Art {
        const char* name;
        void (*draw)(IconPixels&);
    };
    static const Art arts[] = {
        {"Snow", DrawSnow},
    };
    for (const Art& art : arts) {
        if (std::strcmp(art.name, name) == 0) {
            art.draw(pixels);
            return true;
        }
    }
    return false;
}
