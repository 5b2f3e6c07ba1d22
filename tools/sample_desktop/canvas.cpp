/*
 * Keeps pixels as red, green, blue bytes, rows from the top. Put turns Rgb doubles into bytes by
 * clamping and rounding each channel, blending with the old pixel when alpha is below one. Fill,
 * Frame and Text all paint through Put, so every one of them clips to the picture. Text draws each
 * character from a built-in 3x5 dot font.
 */
#include "canvas.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// Five rows of three dots, the top row in the highest bits.
struct Glyph {
    char letter;
    uint16_t dots;
};

// Each glyph holds 15 bits, three a row from the top: bit 14 is the top-left dot and bit 0 the
// bottom-right.
constexpr Glyph kFont[] = {
    {'A', 0b010'101'111'101'101}, {'B', 0b110'101'110'101'110}, {'C', 0b011'100'100'100'011},
    {'D', 0b110'101'101'101'110}, {'E', 0b111'100'110'100'111}, {'F', 0b111'100'110'100'100},
    {'G', 0b011'100'101'101'011}, {'H', 0b101'101'111'101'101}, {'I', 0b111'010'010'010'111},
    {'J', 0b001'001'001'101'010}, {'K', 0b101'101'110'101'101}, {'L', 0b100'100'100'100'111},
    {'M', 0b101'111'111'101'101}, {'N', 0b110'101'101'101'101}, {'O', 0b010'101'101'101'010},
    {'P', 0b110'101'110'100'100}, {'Q', 0b010'101'101'110'011}, {'R', 0b110'101'110'101'101},
    {'S', 0b011'100'010'001'110}, {'T', 0b111'010'010'010'010}, {'U', 0b101'101'101'101'111},
    {'V', 0b101'101'101'101'010}, {'W', 0b101'101'111'111'101}, {'X', 0b101'101'010'101'101},
    {'Y', 0b101'101'010'010'010}, {'Z', 0b111'001'010'100'111}, {'0', 0b111'101'101'101'111},
    {'1', 0b010'110'010'010'111}, {'2', 0b110'001'010'100'111}, {'3', 0b110'001'010'001'110},
    {'4', 0b101'101'111'001'001}, {'5', 0b111'100'110'001'110}, {'6', 0b011'100'111'101'111},
    {'7', 0b111'001'010'010'010}, {'8', 0b111'101'111'101'111}, {'9', 0b111'101'111'001'110},
    {':', 0b000'010'000'010'000}, {'.', 0b000'000'000'000'010}, {',', 0b000'000'000'010'100},
    {'-', 0b000'000'111'000'000}, {'/', 0b001'001'010'100'100}, {'%', 0b101'001'010'100'101},
};

// Lower-case letters match their capitals. Any character not in the font gives 0, which draws as a
// blank cell of the usual width.
uint16_t DotsOf(char letter)
{
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (const Glyph& glyph : kFont)
        if (glyph.letter == upper)
            return glyph.dots;
    return 0;
}

uint8_t Channel(double value)
{
    // Clamps before rounding, so values such as -3 or 300 are stored as 0 and 255.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

// A t of 0 gives FROM and 1 gives TO. Nothing is clamped here, so a t outside 0 .. 1 extrapolates
// and relies on Channel's clamp when stored.
Rgb Mix(Rgb from, Rgb to, double t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<size_t>(width) * height * 3, 0)
{
}

// Nothing is bounds-checked: x and y must lie inside the picture.
Rgb Canvas::At(int x, int y) const
{
    const uint8_t* pixel = &bytes_[(static_cast<size_t>(y) * width_ + x) * 3];
    return {static_cast<double>(pixel[0]), static_cast<double>(pixel[1]), static_cast<double>(pixel[2])};
}

void Canvas::Put(int x, int y, Rgb colour, double alpha)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    // White at alpha 0.25 over a black pixel gives 63.75, stored as 64.
    const Rgb mixed = alpha >= 1.0 ? colour : Mix(At(x, y), colour, alpha);
    uint8_t* pixel = &bytes_[(static_cast<size_t>(y) * width_ + x) * 3];
    pixel[0] = Channel(mixed.r);
    pixel[1] = Channel(mixed.g);
    pixel[2] = Channel(mixed.b);
}

void Canvas::Fill(int left, int top, int width, int height, Rgb colour)
{
    // The loop bounds are clamped first, so a rectangle hanging off an edge costs only its visible
    // part; a zero or negative width or height draws nothing.
    for (int y = std::max(top, 0); y < std::min(top + height, height_); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, width_); ++x)
            Put(x, y, colour);
}

void Canvas::Frame(int left, int top, int width, int height, Rgb light, Rgb dark)
{
    // The light edges go down first, so the two corners shared with the dark edges, bottom-left
    // and top-right, end up dark.
    Fill(left, top, width, 1, light);
    Fill(left, top, 1, height, light);
    Fill(left, top + height - 1, width, 1, dark);
    Fill(left + width - 1, top, 1, height, dark);
}

void Canvas::Text(int left, int top, const std::string& text, Rgb colour, int scale)
{
    int x = left;
    for (char letter : text) {
        const uint16_t dots = DotsOf(letter);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (dots >> (14 - row * 3 - column) & 1)
                    Fill(x + column * scale, top + row * scale, scale, scale, colour);
        // Each character advances four dots: three for the glyph and one for the gap after it.
        x += 4 * scale;
    }
}

int Canvas::TextWidth(const std::string& text, int scale)
{
    // The last character's trailing gap is not counted: "AB" at scale 2 is (8 - 1) × 2 = 14 pixels
    // wide, the same as Text paints.
    return text.empty() ? 0 : (static_cast<int>(text.size()) * 4 - 1) * scale;
}
