#pragma once
// Small pictures for the transforms' pixel functions: a few COLORREF values, row by row.
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "pixel_view.h"

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

struct TinyPicture {
    int32_t width;
    int32_t height;
    std::vector<uint32_t> pixels;

    // WIDTH x HEIGHT pixels of one colour.
    TinyPicture(int32_t width, int32_t height, uint32_t colour)
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, colour)
    {
    }

    // The rows as given, top first.
    TinyPicture(std::initializer_list<std::initializer_list<uint32_t>> rows)
        : width(static_cast<int32_t>(rows.begin()->size())), height(static_cast<int32_t>(rows.size()))
    {
        for (const auto& row : rows)
            pixels.insert(pixels.end(), row);
    }

    uint32_t& At(int32_t x, int32_t y) { return pixels[x + width * y]; }
    PixelView View() const { return {pixels.data(), width, height}; }

    // Every pixel run through FUNCTION: the whole result as the effect would show it.
    TinyPicture Through(PixelFunction function) const
    {
        TinyPicture result(width, height, 0);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                result.At(x, y) = function(View(), x, y);
        return result;
    }
};

inline bool operator==(const TinyPicture& a, const TinyPicture& b)
{
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// A picture in a failure's message: its size, then its rows of RRGGBB values.
inline void PrintTo(const TinyPicture& picture, std::ostream* out)
{
    *out << picture.width << " x " << picture.height << " {";
    const char* const digits = "0123456789abcdef";
    for (int32_t y = 0; y < picture.height; ++y) {
        *out << (y ? "; " : " ");
        for (int32_t x = 0; x < picture.width; ++x) {
            const uint32_t c = picture.pixels[static_cast<size_t>(x) + static_cast<size_t>(picture.width) * y];
            const uint32_t rgb = (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);  // COLORREF to RRGGBB
            *out << (x ? " " : "");
            for (int shift = 20; shift >= 0; shift -= 4)
                *out << digits[rgb >> shift & 0xF];
        }
    }
    *out << " }";
}
