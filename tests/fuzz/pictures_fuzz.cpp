// Any desktop picture through the transforms' pixel functions, Mosaic's bands and the shrink
// done in memory. The picture is read from the screen, so its size and every pixel are outside
// input; 24 pixels a side reach every edge case there is (the wrap at each edge, tiles cut
// short, runs of every length), larger ones only take longer. Each function must read the
// pixels it is meant to, wrapped around the edges where it says so, and no read or write may
// leave its buffer.
//
// Input: width and height (1 .. 24 each), the shrink's width, height and row padding, then the
// pixels, 24 bits each (what the screen holds), repeated as often as the picture needs.
#include "blur_kernel.h"
#include "edge_pixel.h"
#include "emboss_pixel.h"
#include "fuzz_input.h"
#include "mosaic_tiles.h"
#include "overflip_pixel.h"
#include "sepia_color.h"
#include "shrink.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t kLargestSide = 24;

bool IsColour(uint32_t colour)
{
    return (colour & 0xFF000000) == 0;
}

// The neighbour of (x, y) by (dx, dy) on the torus the picture is wrapped around.
uint32_t Neighbour(const PixelView& picture, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    return picture.At((x + dx + picture.width) % picture.width, (y + dy + picture.height) % picture.height);
}

// Each pixel function reads the pixel and the neighbours its colour function names, wrapped
// around the edges; what the colours become is the colour target's business.
void CheckPixelFunctions(const PixelView& picture)
{
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            const uint32_t centre = picture.At(x, y);
            const uint32_t left = Neighbour(picture, x, y, -1, 0);
            const uint32_t up = Neighbour(picture, x, y, 0, -1);
            FUZZ_CHECK(SepiaPixel(picture, x, y) == SepiaColor(centre));
            FUZZ_CHECK(EdgePixel(picture, x, y) == EdgeColor(centre, left, up));
            FUZZ_CHECK(EmbossPixel(picture, x, y) == EmbossColor(centre, left, up));
            FUZZ_CHECK(BlurPixel(picture, x, y) == BlurColor(centre, left, Neighbour(picture, x, y, 1, 0), up,
                                                             Neighbour(picture, x, y, 0, 1)));
        }
    }

    // Half a turn takes a corner to the opposite one, and twice is the picture itself.
    FUZZ_CHECK(OverflipPixel(picture, 0, 0) == picture.At(picture.width - 1, picture.height - 1));
    std::vector<uint32_t> turned(picture.pixels, picture.pixels + picture.width * picture.height);
    for (int32_t y = 0; y < picture.height; ++y)
        for (int32_t x = 0; x < picture.width; ++x)
            turned[x + picture.width * y] = OverflipPixel(picture, x, y);
    const PixelView turnedView = {turned.data(), picture.width, picture.height};
    for (int32_t y = 0; y < picture.height; ++y)
        for (int32_t x = 0; x < picture.width; ++x)
            FUZZ_CHECK(OverflipPixel(turnedView, x, y) == picture.At(x, y));
}

// The bands in the order the still frame makes them, each into a buffer of exactly its size:
// every pixel of a tile has the tile's colour, which lies within its pixels' range (a tile
// that runs past the picture's edge counts the pixels outside as white).
void CheckMosaic(const PixelView& picture)
{
    for (int32_t top = 0;; top += kTileSize) {
        std::unique_ptr<uint32_t[]> band(new uint32_t[kTileSize * picture.width]);
        MosaicBand(picture, top, kTileSize, band.get());
        for (int32_t left = 0; left < picture.width; left += kTileSize) {
            const uint32_t colour = band[left];
            FUZZ_CHECK(IsColour(colour));
            const int32_t right = std::min(left + kTileSize, picture.width);
            uint32_t least[3] = {255, 255, 255};
            uint32_t most[3] = {0, 0, 0};
            for (int32_t y = top; y < top + kTileSize; ++y) {
                for (int32_t x = left; x < left + kTileSize; ++x) {
                    const uint32_t pixel = picture.Inside(x, y) ? picture.At(x, y) : 0xFFFFFF;
                    const uint32_t channels[] = {RedOf(pixel), GreenOf(pixel), BlueOf(pixel)};
                    for (int c = 0; c < 3; ++c) {
                        least[c] = std::min(least[c], channels[c]);
                        most[c] = std::max(most[c], channels[c]);
                    }
                }
            }
            const uint32_t made[] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
            for (int c = 0; c < 3; ++c)
                FUZZ_CHECK(made[c] >= least[c] && made[c] <= most[c]);
            for (int32_t row = 0; row < kTileSize; ++row)
                for (int32_t x = left; x < right; ++x)
                    FUZZ_CHECK(band[x + picture.width * row] == colour);
        }
        if (top >= picture.height - 1)
            break;
    }
}

// The SOURCE_WIDTH x SOURCE_HEIGHT rectangle at the picture's top left, which may reach past
// it, shrunk to WIDTH x HEIGHT: a destination pixel with source pixels inside the picture is
// the AND of those, one without any is left as it was (the platform's StretchBlt clips so), the
// rows' padding is left as it was, and nothing is written outside the rows.
void CheckShrink(const PixelView& picture, int32_t sourceWidth, int32_t sourceHeight, int32_t width, int32_t height,
                 int32_t padding)
{
    constexpr uint32_t kUntouched = 0xA5A5A5A5;
    const int32_t stride = width + padding;
    const size_t size = height > 0 ? static_cast<size_t>(stride) * (height - 1) + width : 0;
    std::unique_ptr<uint32_t[]> shrunk(new uint32_t[size + 1]);  // never empty, for new[]
    std::fill(shrunk.get(), shrunk.get() + size, kUntouched);
    std::vector<unsigned char> planMemory(ShrinkPlanBytes(picture.width, picture.height));
    const ShrinkPlan plan =
        PlanShrink(planMemory.data(), picture.width, picture.height, sourceWidth, sourceHeight, width, height);
    AndShrink(plan, picture.pixels, shrunk.get(), stride);
    if (width == 0 || height == 0)
        return;

    std::vector<uint32_t> expected(static_cast<size_t>(width) * height, kUntouched);
    std::vector<bool> covered(expected.size(), false);
    int32_t madeWidth = 0, madeHeight = 0;
    for (int32_t y = 0; y < picture.height && y < sourceHeight; ++y) {
        const int32_t row = ShrunkIndex(y, sourceHeight, height);
        for (int32_t x = 0; x < picture.width && x < sourceWidth; ++x) {
            const int32_t column = ShrunkIndex(x, sourceWidth, width);
            if (row < 0 || column < 0)
                continue;
            FUZZ_CHECK(row < height && column < width);
            uint32_t& pixel = expected[column + width * row];
            pixel = covered[column + width * row] ? pixel & picture.At(x, y) : picture.At(x, y);
            covered[column + width * row] = true;
            madeWidth = column + 1 > madeWidth ? column + 1 : madeWidth;
            madeHeight = row + 1 > madeHeight ? row + 1 : madeHeight;
        }
    }
    FUZZ_CHECK(plan.destWidth == madeWidth && plan.destHeight == madeHeight);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            FUZZ_CHECK(covered[x + width * y] == (x < madeWidth && y < madeHeight));
            FUZZ_CHECK(shrunk[x + static_cast<size_t>(stride) * y] == expected[x + width * y]);
        }
        for (int32_t x = width; x < stride && y < height - 1; ++x)
            FUZZ_CHECK(shrunk[x + static_cast<size_t>(stride) * y] == kUntouched);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const int32_t width = 1 + input.Byte() % kLargestSide;
    const int32_t height = 1 + input.Byte() % kLargestSide;
    // The rectangle shrunk reaches past the picture as far again, as a window grown since its
    // picture was taken asks for.
    const int32_t sourceWidth = width + input.Byte() % (width + 1);
    const int32_t sourceHeight = height + input.Byte() % (height + 1);
    const int32_t shrunkWidth = input.Byte() % (sourceWidth + 1);
    const int32_t shrunkHeight = input.Byte() % (sourceHeight + 1);
    const int32_t padding = input.Byte() % 4;

    const size_t count = static_cast<size_t>(width) * height;
    std::unique_ptr<uint32_t[]> pixels(new uint32_t[count]);
    const uint8_t* bytes = input.rest();
    const size_t available = input.restSize() / 3;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = available > 0 ? bytes + 3 * (i % available) : nullptr;
        pixels[i] = p ? ColourOf(p[0], p[1], p[2]) : 0;
    }
    const PixelView picture = {pixels.get(), width, height};

    CheckPixelFunctions(picture);
    CheckMosaic(picture);
    CheckShrink(picture, sourceWidth, sourceHeight, shrunkWidth, shrunkHeight, padding);
    return 0;
}
