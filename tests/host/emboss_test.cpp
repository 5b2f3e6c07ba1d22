// Emboss's relief: a grey about 128, darker where a pixel is brighter than the mean of its left
// and upper neighbours; the neighbours wrap around the picture.
#include <gtest/gtest.h>

#include <random>

#include "emboss_pixel.h"
#include "tiny_picture.h"

namespace {

constexpr uint32_t Grey(uint32_t level)
{
    return ColourOf(level, level, level);
}

// Worked with the formula below. White on black gives D = 3 * 510 = 1530 and (1536 - 1530) / 12 =
// 0. Black after white on the left gives D = -765 and 2301 / 12 = 191. A rise of 12 gives D = 24
// and 1512 / 12 = 126. A rise of 1 gives 1534 / 12 = 127.
struct ReliefCase {
    const char* name;
    uint32_t centre, left, up;
    uint32_t grey;
};

const ReliefCase kReliefs[] = {
    {"flat colour is the middle grey", ColourOf(200, 10, 99), ColourOf(200, 10, 99), ColourOf(200, 10, 99),
     Grey(128)},
    {"white on black is black", kWhite, kBlack, kBlack, Grey(0)},
    {"black on white is white", kBlack, kWhite, kWhite, Grey(255)},
    {"black after white on the left only", kBlack, kWhite, kBlack, Grey(191)},
    {"one channel up by 12 against both", ColourOf(112, 0, 0), ColourOf(100, 0, 0), ColourOf(100, 0, 0),
     Grey(126)},
    {"a small rise truncates toward the dark", ColourOf(101, 0, 0), ColourOf(100, 0, 0), ColourOf(100, 0, 0),
     Grey(127)},
};

class EmbossRelief : public testing::TestWithParam<ReliefCase> {};

TEST_P(EmbossRelief, GivesTheWorkedGrey)
{
    const ReliefCase& c = GetParam();
    EXPECT_EQ(EmbossColor(c.centre, c.left, c.up), c.grey);
}

INSTANTIATE_TEST_SUITE_P(Neighbours, EmbossRelief, testing::ValuesIn(kReliefs));

// In integers: with D the sum over the channels of 2m - l - u, the grey is (1536 - D) / 12.
TEST(EmbossRelief, MatchesTheIntegerForm)
{
    // A fixed seed, so a failure repeats with the same channels.
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> channel(0, 255);
    for (int i = 0; i < 100000; ++i) {
        // c[0..2] are the centre's red, green and blue, c[3..5] the left neighbour's, and c[6..8]
        // the upper neighbour's.
        uint32_t c[9];
        for (uint32_t& v : c)
            v = channel(random);
        // D ranges from -1530 to 1530, so 1536 - D stays positive, and integer division truncates
        // it into 0 to 255: (1536 + 1530) / 12 = 255.
        const int32_t d = 0 + (2 * int32_t(c[0]) - int32_t(c[3]) - int32_t(c[6])) +
                          (2 * int32_t(c[1]) - int32_t(c[4]) - int32_t(c[7])) +
                          (2 * int32_t(c[2]) - int32_t(c[5]) - int32_t(c[8]));
        const uint32_t grey = EmbossColor(ColourOf(c[0], c[1], c[2]), ColourOf(c[3], c[4], c[5]),
                                          ColourOf(c[6], c[7], c[8]));
        ASSERT_EQ(grey, Grey(static_cast<uint32_t>((1536 - d) / 12))) << "D = " << d;
    }
}

// The white pixel has D = 1530 and becomes 0. Its right and lower neighbours each see white as one
// neighbour, D = -765, and become 191. Every other pixel is flat at 128.
TEST(EmbossPicture, OneWhitePixelOnBlackDarkensItselfAndLightensItsLowerRight)
{
    TinyPicture picture(5, 4, kBlack);
    picture.At(2, 1) = kWhite;
    TinyPicture expected(5, 4, Grey(128));
    expected.At(2, 1) = Grey(0);
    expected.At(3, 1) = expected.At(2, 2) = Grey(191);
    EXPECT_EQ(picture.Through(EmbossPixel), expected);
}

TEST(EmbossPicture, NeighboursWrapAroundTheEdges)
{
    const TinyPicture picture = {
        {kBlack, kBlack, kWhite},
        {kBlack, kBlack, kBlack},
    };
    const TinyPicture expected = {
        {Grey(191), Grey(128), Grey(0)},
        {Grey(128), Grey(128), Grey(191)},
    };
    // (0, 0) takes its left neighbour from the white (2, 0), and (2, 1) takes its upper neighbour
    // from it, so both become 191.
    EXPECT_EQ(picture.Through(EmbossPixel), expected);
}

}  // namespace
