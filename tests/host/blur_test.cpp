// Blur's kernel: half the pixel, a fifth of its left neighbour and a tenth of each other one,
// summed in doubles in a fixed order and truncated; the picture wraps around like a torus.
#include <gtest/gtest.h>

#include "blur_kernel.h"
#include "tiny_picture.h"

namespace {

constexpr uint32_t Grey(uint32_t level)
{
    return ColourOf(level, level, level);
}

TEST(BlurPass, UniformBlackAndWhiteStayPassAfterPass)
{
    for (uint32_t colour : {kBlack, kWhite}) {
        TinyPicture picture(6, 5, colour);
        for (int pass = 0; pass < 5; ++pass)
            picture = picture.Through(BlurPixel);
        EXPECT_EQ(picture, TinyPicture(6, 5, colour));
    }
}

// 0.2 and 0.1 are not exact in base 2: the sum lands just below 128.
TEST(BlurPass, UniformMidGreyLosesOneStepThenStays)
{
    TinyPicture picture = TinyPicture(6, 5, Grey(128)).Through(BlurPixel);
    EXPECT_EQ(picture, TinyPicture(6, 5, Grey(127)));
    EXPECT_EQ(picture.Through(BlurPixel), TinyPicture(6, 5, Grey(127)));
}

TEST(BlurPass, AUniformLevelNeverRises)
{
    for (uint32_t level = 0; level <= 255; ++level) {
        const uint32_t blurred = BlurColor(Grey(level), Grey(level), Grey(level), Grey(level), Grey(level));
        EXPECT_LE(RedOf(blurred), level);
        EXPECT_GE(RedOf(blurred) + 1, level);
        EXPECT_EQ(blurred, Grey(RedOf(blurred)));
    }
}

// The light spreads twice as far to the right as to the left, and as far up as down.
TEST(BlurPass, OneWhitePixelSpreadsToItsNeighbours)
{
    TinyPicture picture(5, 5, kBlack);
    picture.At(2, 2) = kWhite;
    TinyPicture expected(5, 5, kBlack);
    expected.At(2, 2) = Grey(127);
    expected.At(3, 2) = Grey(51);
    expected.At(1, 2) = expected.At(2, 1) = expected.At(2, 3) = Grey(25);
    EXPECT_EQ(picture.Through(BlurPixel), expected);
}

struct WrapCase {
    const char* name;
    int32_t x, y;  // the white pixel in a 4 x 3 black picture
    int32_t rightX, leftX, upY, downY;
};

void PrintTo(const WrapCase& c, std::ostream* out)
{
    *out << c.name;
}

const WrapCase kWraps[] = {
    {"the last column feeds column 0 as its left neighbour", 3, 1, 0, 2, 0, 2},
    {"column 0 feeds the last column as its right neighbour", 0, 1, 1, 3, 0, 2},
    {"the bottom row feeds row 0 from above", 1, 2, 2, 0, 1, 0},
    {"row 0 feeds the bottom row from below", 1, 0, 2, 0, 2, 1},
};

class BlurWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(BlurWrap, TheLightCrossesTheEdge)
{
    const WrapCase& c = GetParam();
    TinyPicture picture(4, 3, kBlack);
    picture.At(c.x, c.y) = kWhite;
    TinyPicture expected(4, 3, kBlack);
    expected.At(c.x, c.y) = Grey(127);
    expected.At(c.rightX, c.y) = Grey(51);
    expected.At(c.leftX, c.y) = Grey(25);
    expected.At(c.x, c.upY) = Grey(25);
    expected.At(c.x, c.downY) = Grey(25);
    EXPECT_EQ(picture.Through(BlurPixel), expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, BlurWrap, testing::ValuesIn(kWraps));

TEST(BlurPass, ChannelsBlurApart)
{
    EXPECT_EQ(BlurColor(ColourOf(255, 0, 10), ColourOf(0, 255, 10), ColourOf(0, 0, 10), ColourOf(0, 0, 10),
                        ColourOf(0, 0, 10)),
              ColourOf(127, 51, 10));
}

}  // namespace
