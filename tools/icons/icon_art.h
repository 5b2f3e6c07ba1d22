#pragma once
// The pictures behind the savers' icons, drawn in the 16 standard colours.
#include <cstdint>

constexpr int kIconSize = 32;

struct IconColour {
    uint8_t red, green, blue;
};

// The 16-colour palette every icon uses, in the platform's standard order.
constexpr IconColour kIconPalette[16] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

enum IconIndex : uint8_t {
    kBlack = 0, kMaroon, kGreen, kOlive, kNavy, kPurple, kTeal, kSilver,
    kGrey, kRed, kLime, kYellow, kBlue, kFuchsia, kAqua, kWhite,
};

using IconPixels = uint8_t[kIconSize][kIconSize];

// Fills pixels with the named saver's picture; false for a name without one.
bool DrawIcon(const char* name, IconPixels& pixels);
