// Scroll's motion: offsets 0, 1, 3, 6, 10, ... with wrap-around, and a step that falls back to
// 0 once it reaches the height.
#include <gtest/gtest.h>

#include <vector>

#include "scroll_motion.h"

namespace {

// The offsets the first TICKS ticks draw the picture at.
std::vector<int32_t> DrawnOffsets(int32_t height, int ticks)
{
    std::vector<int32_t> offsets;
    ScrollMotion motion = kScrollStart;
    for (int i = 0; i < ticks; ++i) {
        offsets.push_back(motion.offset);
        motion = NextScroll(motion, height);
    }
    return offsets;
}

struct OffsetCase {
    const char* name;
    int32_t height;
    std::vector<int32_t> offsets;
};

void PrintTo(const OffsetCase& c, std::ostream* out)
{
    *out << c.name;
}

const OffsetCase kOffsets[] = {
    {"triangular numbers on a tall window", 480, {0, 1, 3, 6, 10, 15, 21, 28}},
    {"they wrap round the height", 10, {0, 1, 3, 6, 0, 5, 1, 8, 6, 5, 5, 6, 8, 1}},
    // Steps 1, 2, 3, 4, then 0: the picture stays where it is for one tick.
    {"the step falls back to 0", 5, {0, 1, 3, 1, 0, 0, 1, 3, 1, 0, 0}},
    {"a one-row window never moves", 1, {0, 0, 0, 0}},
};

class ScrollOffsets : public testing::TestWithParam<OffsetCase> {};

TEST_P(ScrollOffsets, FollowTheGrowingStep)
{
    const OffsetCase& c = GetParam();
    EXPECT_EQ(DrawnOffsets(c.height, static_cast<int>(c.offsets.size())), c.offsets);
}

INSTANTIATE_TEST_SUITE_P(Heights, ScrollOffsets, testing::ValuesIn(kOffsets));

TEST(ScrollMotion, TheStepIsZeroOnceEveryHeightTicksFirstOnTickHeight)
{
    ScrollMotion motion = kScrollStart;
    for (int tick = 1; tick <= 3 * 480; ++tick) {
        EXPECT_EQ(motion.step == 0, tick % 480 == 0) << "tick " << tick;
        motion = NextScroll(motion, 480);
    }
}

// The two bands together cover every window row once, from every picture row once.
TEST(ScrollBands, CoverTheWindowWithTheWholePicture)
{
    const int32_t height = 7;
    for (int32_t offset = 0; offset < height; ++offset) {
        std::vector<int32_t> pictureRowAt(height, -1);
        for (const ScrollBand& band : {UpperBand(offset, height), LowerBand(offset, height)})
            for (int32_t i = 0; i < band.rows; ++i) {
                ASSERT_EQ(pictureRowAt[band.windowTop + i], -1) << "window row covered twice";
                pictureRowAt[band.windowTop + i] = band.pictureTop + i;
            }
        for (int32_t row = 0; row < height; ++row)
            EXPECT_EQ(pictureRowAt[row], (row - offset + height) % height) << "offset " << offset << ", row " << row;
    }
}

}  // namespace
