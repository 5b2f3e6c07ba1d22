// Any colours a screen can show through the transforms' colour functions: each result is a
// colour of its transform's kind and the value its arithmetic gives, read here in exact
// integers, and no conversion from floating point leaves the range of its integer.
//
// Input: five 32-bit colours: a pixel, then its left, right, upper and lower neighbours.
#include "blur_kernel.h"
#include "edge_pixel.h"
#include "emboss_pixel.h"
#include "fuzz_input.h"
#include "sepia_color.h"

#include <cstdlib>
#include <initializer_list>

namespace {

bool IsColour(uint32_t colour)
{
    return (colour & 0xFF000000) == 0;
}

int32_t Channel(uint32_t colour, int shift)
{
    return static_cast<int32_t>(colour >> shift & 0xFF);
}

// A value computed in doubles from an exact NUMERATOR / DENOMINATOR and truncated: the exact
// quotient rounded down, or one less where the quotient is whole and rounding fell below it.
bool TruncatedFrom(int32_t value, int32_t numerator, int32_t denominator)
{
    const int32_t exact = numerator / denominator;
    return value == exact || (value == exact - 1 && numerator % denominator == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const uint32_t centre = input.Word();
    const uint32_t left = input.Word();
    const uint32_t right = input.Word();
    const uint32_t up = input.Word();
    const uint32_t down = input.Word();

    // Sepia: red is a fifth of full plus a quarter of the channel sum, green half of it, blue
    // a quarter; more light never gives a darker tone.
    const uint32_t sepia = SepiaColor(centre);
    FUZZ_CHECK(IsColour(sepia));
    const int32_t sum = Channel(centre, 0) + Channel(centre, 8) + Channel(centre, 16);
    FUZZ_CHECK(TruncatedFrom(static_cast<int32_t>(RedOf(sepia)), sum + 204, 4));
    FUZZ_CHECK(GreenOf(sepia) == RedOf(sepia) / 2 && BlueOf(sepia) == RedOf(sepia) / 4);
    if (RedOf(centre) < 255)
        FUZZ_CHECK(RedOf(SepiaColor(centre + 1)) >= RedOf(sepia));

    int32_t embossQuarters = 0;
    const uint32_t edge = EdgeColor(centre, left, up);
    const uint32_t emboss = EmbossColor(centre, left, up);
    const uint32_t blur = BlurColor(centre, left, right, up, down);
    FUZZ_CHECK(IsColour(edge) && IsColour(emboss) && IsColour(blur));
    for (int shift : {0, 8, 16}) {
        const int32_t c = Channel(centre, shift);
        const int32_t l = Channel(left, shift);
        const int32_t u = Channel(up, shift);
        // Edge: a channel is lit where twice the pixel differs from its two neighbours by 36.
        FUZZ_CHECK(Channel(edge, shift) == (std::abs(2 * c - l - u) >= 36 ? 255 : 0));
        embossQuarters += 512 - (2 * c - l - u);
        // Blur: half the pixel, a fifth of the left neighbour, a tenth of each other one.
        const int32_t tenths = 5 * c + 2 * l + Channel(right, shift) + u + Channel(down, shift);
        FUZZ_CHECK(TruncatedFrom(Channel(blur, shift), tenths, 10));
    }
    // Emboss: the mean over the channels of 128 less a quarter of (2m - l - u), each sum exact.
    FUZZ_CHECK(RedOf(emboss) == GreenOf(emboss) && GreenOf(emboss) == BlueOf(emboss));
    FUZZ_CHECK(static_cast<int32_t>(RedOf(emboss)) == embossQuarters / 4 / 3);
    return 0;
}
