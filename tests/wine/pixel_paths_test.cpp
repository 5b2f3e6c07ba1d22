// The transforms read their picture into memory once and write each finished band of rows
// with one call. The screen must show the same pixels as the platform's own calls would: one
// GetPixel per read, one SetPixel per written pixel, a brush per mosaic tile, StretchBlt for a
// squeeze or a shrink. Each case converts the same bitmap both ways and compares, at whatever
// depth the screen has; the runner runs this program at 24 and at 16 bits.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "blur_kernel.h"
#include "edge_pixel.h"
#include "emboss_pixel.h"
#include "mosaic_tiles.h"
#include "overflip_pixel.h"
#include "pixel_memory.h"
#include "sepia_color.h"
#include "shrink.h"

namespace {

// Neither side a multiple of 8, so that the mosaic has tiles cut by both edges.
constexpr int kWidth = 61;
constexpr int kHeight = 37;

class PixelPaths : public testing::Test {
protected:
    void SetUp() override
    {
        screenDC = GetDC(nullptr);
        source = MakeTestPicture();
    }
    void TearDown() override
    {
        DeleteObject(source);
        ReleaseDC(nullptr, screenDC);
    }

    // A bitmap in the screen's format holding colours of every kind: levels near 0, 128 and 255
    // in each channel, and many others.
    HBITMAP MakeTestPicture()
    {
        static const uint32_t kLevels[] = {0, 1, 2, 3, 4, 7, 8, 63, 64, 126, 127, 128, 129, 130, 191, 252, 253, 254, 255};
        const int levels = sizeof kLevels / sizeof kLevels[0];
        std::vector<uint32_t> dib(kWidth * kHeight);
        uint32_t seed = 12345;
        for (int i = 0; i < kWidth * kHeight; ++i) {
            seed = seed * 1103515245 + 12345;
            const uint32_t random = seed >> 8;
            dib[i] = i % 3 ? random & 0xFFFFFF
                           : kLevels[i % levels] << 16 | kLevels[(i / levels) % levels] << 8 | kLevels[(i / 7) % levels];
        }
        HBITMAP bitmap = CreateCompatibleBitmap(screenDC, kWidth, kHeight);
        BITMAPINFO info = Info(kHeight);
        SetDIBits(screenDC, bitmap, 0, kHeight, dib.data(), &info, DIB_RGB_COLORS);
        return bitmap;
    }

    static BITMAPINFO Info(int rows)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kWidth;
        info.bmiHeader.biHeight = -rows;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        return info;
    }

    HBITMAP Copy(HBITMAP bitmap)
    {
        HBITMAP copy = CreateCompatibleBitmap(screenDC, kWidth, kHeight);
        HDC from = CreateCompatibleDC(screenDC);
        HDC to = CreateCompatibleDC(screenDC);
        HGDIOBJ previousFrom = SelectObject(from, bitmap);
        HGDIOBJ previousTo = SelectObject(to, copy);
        BitBlt(to, 0, 0, kWidth, kHeight, from, 0, 0, SRCCOPY);
        SelectObject(to, previousTo);
        SelectObject(from, previousFrom);
        DeleteDC(to);
        DeleteDC(from);
        return copy;
    }

    // What a bitmap holds, as 32-bit DIB pixels.
    std::vector<uint32_t> Pixels(HBITMAP bitmap)
    {
        std::vector<uint32_t> pixels(kWidth * kHeight);
        BITMAPINFO info = Info(kHeight);
        GetDIBits(screenDC, bitmap, 0, kHeight, pixels.data(), &info, DIB_RGB_COLORS);
        return pixels;
    }

        // The savers' way in for pictures that go back to the screen as they are.
    std::vector<uint32_t> ReadDibAtOnce(HBITMAP bitmap)
    {
        std::vector<uint32_t> pixels(kWidth * kHeight);
        EXPECT_TRUE(ReadDibPixels(screenDC, bitmap, kWidth, kHeight, pixels.data()));
        return pixels;
    }

    // The savers' way in: the whole picture read at once.
    std::vector<uint32_t> ReadAtOnce(HBITMAP bitmap)
    {
        std::vector<uint32_t> colours(kWidth * kHeight);
        EXPECT_TRUE(ReadPixels(screenDC, bitmap, kWidth, kHeight, colours.data()));
        return colours;
    }

    // The savers' way out: a band of COLORREF values written with one call.
    void WriteBand(HBITMAP bitmap, int top, int rows, const uint32_t* colours)
    {
        std::vector<uint32_t> dib(colours, colours + kWidth * rows);
        for (uint32_t& pixel : dib)
            pixel = DibPixelOf(pixel);
        WritePixelRows(screenDC, bitmap, kHeight, top, kWidth, rows, dib.data());
    }

    // Runs STEP with SOURCE and TARGET selected into memory DCs of their own, as a tick does.
    template <typename Step>
    void WithDCs(HBITMAP sourceBitmap, HBITMAP targetBitmap, Step step)
    {
        HDC sourceDC = CreateCompatibleDC(screenDC);
        HDC targetDC = CreateCompatibleDC(screenDC);
        HGDIOBJ previousSource = SelectObject(sourceDC, sourceBitmap);
        HGDIOBJ previousTarget = SelectObject(targetDC, targetBitmap);
        step(sourceDC, targetDC);
        SelectObject(targetDC, previousTarget);
        SelectObject(sourceDC, previousSource);
        DeleteDC(targetDC);
        DeleteDC(sourceDC);
    }

    HDC screenDC = nullptr;
    HBITMAP source = nullptr;
};

TEST_F(PixelPaths, ReadingAtOnceGivesWhatGetPixelGives)
{
    const std::vector<uint32_t> colours = ReadAtOnce(source);
    HDC dc = CreateCompatibleDC(screenDC);
    HGDIOBJ previous = SelectObject(dc, source);
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (colours[x + kWidth * y] != GetPixel(dc, x, y) && ++wrong <= 5)
                ADD_FAILURE() << "(" << x << ", " << y << "): " << std::hex << colours[x + kWidth * y] << " read at once, "
                              << GetPixel(dc, x, y) << " by GetPixel";
    SelectObject(dc, previous);
    DeleteDC(dc);
}

// The runner says in SCREEN_BITS which depth it gave the screen, so that a run meant for 16
// bits cannot pass on a true-colour screen.
TEST_F(PixelPaths, TheScreenHasTheDepthTheRunnerGaveIt)
{
    char asked[8] = "";
    GetEnvironmentVariableA("SCREEN_BITS", asked, sizeof asked);
    const int bits = GetDeviceCaps(screenDC, BITSPIXEL);
    std::printf("screen: %d bits a pixel\n", bits);
    if (asked[0]) {
        EXPECT_EQ(bits, std::atoi(asked));
    }
}

// A pixel's colour from the three pixels the edge and emboss functions read.
using NeighbourColour = uint32_t (*)(uint32_t centre, uint32_t left, uint32_t up);

struct RowCase {
    const char* name;
    PixelFunction pixel;           // the savers' way, from the picture in memory
    NeighbourColour fromThree;     // the platform's way, three GetPixel reads
    uint32_t (*fromOne)(uint32_t);  // the platform's way, one GetPixel read
};

uint32_t Unchanged(uint32_t colour)
{
    return colour;
}

const RowCase kRows[] = {
    {"Sepia", SepiaPixel, nullptr, SepiaColor},
    {"Edge", EdgePixel, EdgeColor, nullptr},
    {"Emboss", EmbossPixel, EmbossColor, nullptr},
    {"Overflip", OverflipPixel, nullptr, Unchanged},
};

TEST_F(PixelPaths, RowTransformsShowWhatPixelCallsWouldShow)
{
    for (const RowCase& c : kRows) {
        HBITMAP byPixel = CreateCompatibleBitmap(screenDC, kWidth, kHeight);
        WithDCs(source, byPixel, [&](HDC sourceDC, HDC targetDC) {
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const uint32_t centre = GetPixel(sourceDC, x, y);
                    if (c.pixel == OverflipPixel) {
                        SetPixel(targetDC, kWidth - x - 1, kHeight - y - 1, centre);
                    } else if (c.fromOne) {
                        SetPixel(targetDC, x, y, c.fromOne(centre));
                    } else {
                        const uint32_t left = GetPixel(sourceDC, x == 0 ? kWidth - 1 : x - 1, y);
                        const uint32_t up = GetPixel(sourceDC, x, y == 0 ? kHeight - 1 : y - 1);
                        SetPixel(targetDC, x, y, c.fromThree(centre, left, up));
                    }
                }
        });

        HBITMAP byRow = CreateCompatibleBitmap(screenDC, kWidth, kHeight);
        const std::vector<uint32_t> colours = ReadAtOnce(source);
        const PixelView picture = {colours.data(), kWidth, kHeight};
        std::vector<uint32_t> row(kWidth);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                row[x] = c.pixel(picture, x, y);
            WriteBand(byRow, y, 1, row.data());
        }
        EXPECT_EQ(Pixels(byRow), Pixels(byPixel)) << c.name;
        DeleteObject(byRow);
        DeleteObject(byPixel);
    }
}

// One brush per tile, its average read with GetPixel, where a pixel outside the bitmap reads
// as CLR_INVALID; against the bands of tiles written at once.
TEST_F(PixelPaths, MosaicShowsWhatBrushesWouldShow)
{
    HBITMAP byBrush = CreateCompatibleBitmap(screenDC, kWidth, kHeight);
    WithDCs(source, byBrush, [&](HDC sourceDC, HDC targetDC) {
        for (int top = 0;; top += kTileSize) {
            for (int left = 0; left < kWidth; left += kTileSize) {
                int red = 0, green = 0, blue = 0;
                for (int y = top; y < top + kTileSize; ++y)
                    for (int x = left; x < left + kTileSize; ++x) {
                        const COLORREF pixel = GetPixel(sourceDC, x, y);
                        red += GetRValue(pixel);
                        green += GetGValue(pixel);
                        blue += GetBValue(pixel);
                    }
                const int count = kTileSize * kTileSize;
                HBRUSH brush = CreateSolidBrush(RGB(red / count, green / count, blue / count));
                const RECT tile = {left, top, left + kTileSize, top + kTileSize};
                FillRect(targetDC, &tile, brush);
                DeleteObject(brush);
            }
            if (top >= kHeight - 1)
                break;
        }
    });

    HBITMAP byBand = CreateCompatibleBitmap(screenDC, kWidth, kHeight);
    const std::vector<uint32_t> colours = ReadAtOnce(source);
    const PixelView picture = {colours.data(), kWidth, kHeight};
    std::vector<uint32_t> band(kWidth * kTileSize);
    for (int top = 0; top < kHeight; top += kTileSize) {
        MosaicBand(picture, top, kTileSize, band.data());
        WriteBand(byBand, top, kTileSize, band.data());
    }
    EXPECT_EQ(Pixels(byBand), Pixels(byBrush));
    DeleteObject(byBand);
    DeleteObject(byBrush);
}

// Two passes: the picture read with GetPixel and each blurred pixel set into the bitmap one at
// a time, against the picture read at once and each row written with one call.
TEST_F(PixelPaths, BlurShowsWhatPixelCallsWouldShow)
{
    HBITMAP byPixel = Copy(source);
    HBITMAP byRow = Copy(source);
    std::vector<uint32_t> readByPixel(kWidth * kHeight);
    WithDCs(byPixel, byPixel, [&](HDC dc, HDC) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                readByPixel[x + kWidth * y] = GetPixel(dc, x, y);
    });
    std::vector<uint32_t> readAtOnce = ReadAtOnce(byRow);
    EXPECT_EQ(readAtOnce, readByPixel);

    for (int pass = 0; pass < 2; ++pass) {
        std::vector<uint32_t> next(kWidth * kHeight);
        const PixelView picture = {readByPixel.data(), kWidth, kHeight};
        WithDCs(byPixel, byPixel, [&](HDC dc, HDC) {
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    next[x + kWidth * y] = BlurPixel(picture, x, y);
                    SetPixel(dc, x, y, next[x + kWidth * y]);
                }
        });
        readByPixel = next;

        const PixelView atOnce = {readAtOnce.data(), kWidth, kHeight};
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                next[x + kWidth * y] = BlurPixel(atOnce, x, y);
            WriteBand(byRow, y, 1, &next[kWidth * y]);
        }
        readAtOnce = next;
        EXPECT_EQ(Pixels(byRow), Pixels(byPixel)) << "pass " << pass + 1;
    }
    DeleteObject(byRow);
    DeleteObject(byPixel);
}

// Turn squeezes its picture and Scale shrinks it with the platform's StretchBlt in the stretch
// mode every DC starts with; the savers shrink in memory and draw the result with one call.
// Every width from the full one down to nothing, at full height as Turn does, and every size
// of Scale's shrinking, the height too, also of a window grown past its picture, whose source
// rectangle reaches past the bitmap; and Turn's back, mirrored one column at a time by the
// platform and all at once in memory.
TEST_F(PixelPaths, ShrinkingInMemoryShowsWhatStretchBltShows)
{
    struct Shrink {
        int sourceWidth, sourceHeight, w, h;
    };
    std::vector<Shrink> shrinks;
    for (int width = kWidth; width >= 0; --width)
        shrinks.push_back({kWidth, kHeight, width, kHeight});
    const std::pair<int, int> windows[] = {
        {kWidth, kHeight}, {kWidth * 3 / 2, kHeight}, {kWidth, kHeight * 5 / 4}, {2 * kWidth + 1, 2 * kHeight + 3}};
    for (const auto& [width, height] : windows) {
        for (int k = 0; k <= 20; ++k)
            shrinks.push_back({width, height, (40 - k) * width / 40, (40 - k) * height / 40});
    }
    shrinks.push_back({kWidth, kHeight, 1, 1});
    shrinks.push_back({kWidth, kHeight, kWidth, 1});
    shrinks.push_back({kWidth, kHeight, 1, kHeight});

    const std::vector<uint32_t> picture = ReadDibAtOnce(source);
    std::vector<uint32_t> shrunk(kWidth * kHeight);
    std::vector<unsigned char> planMemory(ShrinkPlanBytes(kWidth, kHeight));
    for (const Shrink& c : shrinks) {
        HBITMAP byStretch = CreateCompatibleBitmap(screenDC, kWidth, kHeight);
        HBITMAP inMemory = CreateCompatibleBitmap(screenDC, kWidth, kHeight);
        WithDCs(source, byStretch, [&](HDC sourceDC, HDC targetDC) {
            PatBlt(targetDC, 0, 0, kWidth, kHeight, BLACKNESS);
            StretchBlt(targetDC, 0, 0, c.w, c.h, sourceDC, 0, 0, c.sourceWidth, c.sourceHeight, SRCCOPY);
        });
        WithDCs(inMemory, inMemory, [&](HDC targetDC, HDC) {
            PatBlt(targetDC, 0, 0, kWidth, kHeight, BLACKNESS);
            const ShrinkPlan plan =
                PlanShrink(planMemory.data(), kWidth, kHeight, c.sourceWidth, c.sourceHeight, c.w, c.h);
            AndShrink(plan, picture.data(), shrunk.data(), plan.destWidth);
            if (plan.destWidth > 0)
                DrawPixels(targetDC, 0, 0, plan.destWidth, plan.destHeight, shrunk.data());
        });
        EXPECT_EQ(Pixels(inMemory), Pixels(byStretch))
            << c.sourceWidth << " x " << c.sourceHeight << " to " << c.w << " x " << c.h;
        DeleteObject(inMemory);
        DeleteObject(byStretch);
    }

    HBITMAP byColumns = CreateCompatibleBitmap(screenDC, kWidth, kHeight);
    WithDCs(source, byColumns, [&](HDC sourceDC, HDC targetDC) {
        for (int i = 0; i < kWidth; ++i)
            BitBlt(targetDC, kWidth - i - 1, 0, 1, kHeight, sourceDC, i, 0, SRCCOPY);
    });
    std::vector<uint32_t> mirrored(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            mirrored[kWidth - 1 - x + kWidth * y] = picture[x + kWidth * y];
    HBITMAP inMemory = CreateCompatibleBitmap(screenDC, kWidth, kHeight);
    WithDCs(inMemory, inMemory, [&](HDC targetDC, HDC) { DrawPixels(targetDC, 0, 0, kWidth, kHeight, mirrored.data()); });
    EXPECT_EQ(Pixels(inMemory), Pixels(byColumns)) << "the mirror";
    DeleteObject(inMemory);
    DeleteObject(byColumns);
}

}  // namespace
