// Sepia's tone of a colour: brightness from the channel sum into a warm brown.
#include <gtest/gtest.h>

#include "sepia_color.h"

namespace {

struct ToneCase {
    const char* name;
    uint32_t colour;
    uint32_t toned;
};

const ToneCase kTones[] = {
    {"black turns dark brown", ColourOf(0, 0, 0), ColourOf(51, 25, 12)},
    {"white turns light brown", ColourOf(255, 255, 255), ColourOf(242, 121, 60)},
    {"pure red, sum 255", ColourOf(255, 0, 0), ColourOf(114, 57, 28)},
    {"a dark red of sum 3", ColourOf(3, 0, 0), ColourOf(51, 25, 12)},
    {"a dark grey of the same sum", ColourOf(1, 1, 1), ColourOf(51, 25, 12)},
    {"pure blue counts as much as red", ColourOf(0, 0, 255), ColourOf(114, 57, 28)},
    {"near mid grey, sum 385", ColourOf(128, 128, 129), ColourOf(147, 73, 36)},
    {"sum 7: 52.75", ColourOf(7, 0, 0), ColourOf(52, 26, 13)},
};

class SepiaTone : public testing::TestWithParam<ToneCase> {};

TEST_P(SepiaTone, GivesTheWorkedColour)
{
    EXPECT_EQ(SepiaColor(GetParam().colour), GetParam().toned);
}

INSTANTIATE_TEST_SUITE_P(Colours, SepiaTone, testing::ValuesIn(kTones));

// Over every channel sum: red is 51 + sum / 4 (or one less where that is whole, which the
// precision of the steps decides), green half of it and blue a quarter; only the sum counts.
TEST(SepiaTone, DependsOnTheChannelSumAlone)
{
    for (uint32_t sum = 0; sum <= 765; ++sum) {
        const uint32_t red = sum < 255 ? sum : 255;
        const uint32_t green = sum - red < 255 ? sum - red : 255;
        const uint32_t toned = SepiaColor(ColourOf(red, green, sum - red - green));
        const uint32_t level = RedOf(toned);
        const uint32_t exact = (204 + sum) / 4;
        EXPECT_TRUE(level == exact || (sum % 4 == 0 && level == exact - 1)) << "sum " << sum << ": " << level;
        EXPECT_EQ(GreenOf(toned), level / 2) << "sum " << sum;
        EXPECT_EQ(BlueOf(toned), level / 4) << "sum " << sum;
        EXPECT_EQ(SepiaColor(ColourOf(sum - red - green, green, red)), toned) << "sum " << sum << " mirrored";
    }
}

}  // namespace
