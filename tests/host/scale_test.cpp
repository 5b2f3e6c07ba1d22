// Scale's motion: 21 shrinking sizes, then a bounce two pixels a tick on each axis that stays
// inside the window and turns flush with its borders, with the lines that erase its trail.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scale_motion.h"

namespace {

TEST(ScaleShrink, GoesFromFullToHalfSizeInTwentyOneTicks)
{
    std::vector<int32_t> widths;
    for (int32_t k = 0; k < kShrinkTicks; ++k)
        widths.push_back(ShrunkSize(k, 1024));
    EXPECT_EQ(widths.front(), 1024);
    EXPECT_EQ(widths[1], 998);  // 39/40, truncated
    EXPECT_EQ(widths.back(), 512);
    for (size_t i = 1; i < widths.size(); ++i)
        EXPECT_LT(widths[i], widths[i - 1]);
    // For an odd size the last shrink truncates as the half does.
    EXPECT_EQ(ShrunkSize(20, 1023), 1023 / 2);
    EXPECT_EQ(ShrunkSize(20, 767), 767 / 2);
}

std::vector<int32_t> Positions(int32_t width, int32_t height, bool horizontal, int ticks)
{
    std::vector<int32_t> positions;
    Bounce bounce = kBounceStart;
    for (int i = 0; i < ticks; ++i) {
        positions.push_back(horizontal ? bounce.posX : bounce.posY);
        bounce = NextBounce(bounce, width, height);
    }
    return positions;
}

// 0, 2, ..., 512, 511, 509, ..., 1, 0, 2, ... for a width of 1024.
TEST(ScaleBounce, RunsTwoPixelsATickAndTurnsFlushWithTheBorders)
{
    std::vector<int32_t> expected;
    for (int32_t x = 0; x <= 512; x += 2)
        expected.push_back(x);
    for (int32_t x = 511; x >= 1; x -= 2)
        expected.push_back(x);
    expected.push_back(0);
    expected.push_back(2);
    EXPECT_EQ(Positions(1024, 768, true, static_cast<int>(expected.size())), expected);
}

struct SequenceCase {
    const char* name;
    int32_t width, height;
    std::vector<int32_t> xs, ys;  // from the start, one a tick
};

// Each axis through a turn at its far border and one at 0, for even and odd sizes: flush with
// the far border where the two-pixel steps meet it (12, 15), one short of it where they pass
// over it (13, 14).
const SequenceCase kSequences[] = {
    {"12 x 14", 12, 14, {0, 2, 4, 6, 5, 3, 1, 0, 2, 4, 6, 5}, {0, 2, 4, 6, 5, 3, 1, 0, 2, 4, 6, 5}},
    {"15 x 13", 15, 13, {0, 2, 4, 6, 8, 7, 5, 3, 1, 0, 2, 4}, {0, 2, 4, 6, 5, 3, 1, 0, 2, 4, 6, 5}},
    {"14 x 12", 14, 12, {0, 2, 4, 6, 5, 3, 1, 0, 2, 4, 6, 5}, {0, 2, 4, 6, 5, 3, 1, 0, 2, 4, 6, 5}},
    {"13 x 15", 13, 15, {0, 2, 4, 6, 5, 3, 1, 0, 2, 4, 6, 5}, {0, 2, 4, 6, 8, 7, 5, 3, 1, 0, 2, 4}},
};

void PrintTo(const SequenceCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScaleBounceSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(ScaleBounceSequence, TurnsAtBothBordersOfEachAxis)
{
    const SequenceCase& c = GetParam();
    EXPECT_EQ(Positions(c.width, c.height, true, static_cast<int>(c.xs.size())), c.xs) << "horizontal";
    EXPECT_EQ(Positions(c.width, c.height, false, static_cast<int>(c.ys.size())), c.ys) << "vertical";
}

INSTANTIATE_TEST_SUITE_P(Windows, ScaleBounceSequence, testing::ValuesIn(kSequences));

struct RangeCase {
    const char* name;
    int32_t width, height;
    int32_t maxX, maxY;  // flush with the right and bottom borders, where two-pixel steps reach it
};

const RangeCase kRanges[] = {
    {"1024 x 768", 1024, 768, 512, 384},
    {"odd sizes", 1023, 767, 512, 384},
    {"a preview", 152, 112, 76, 56},
    {"tiny: the steps pass over the flush column", 5, 3, 2, 2},
    // Half of 1 is 0, as is half of 2 after the step: the picture has nowhere to go.
    {"one pixel", 1, 1, 0, 0},
    {"two pixels", 2, 2, 0, 0},
};

class ScaleBounceRange : public testing::TestWithParam<RangeCase> {};

TEST_P(ScaleBounceRange, StaysInsideAndReachesTheFarBorders)
{
    const RangeCase& c = GetParam();
    int32_t maxX = 0, maxY = 0;
    Bounce bounce = kBounceStart;
    for (int i = 0; i < 20000; ++i) {
        bounce = NextBounce(bounce, c.width, c.height);
        ASSERT_GE(bounce.posX, 0);
        ASSERT_GE(bounce.posY, 0);
        ASSERT_LE(bounce.posX + c.width / 2, c.width);
        ASSERT_LE(bounce.posY + c.height / 2, c.height);
        maxX = std::max(maxX, bounce.posX);
        maxY = std::max(maxY, bounce.posY);
    }
    EXPECT_EQ(maxX, c.maxX);
    EXPECT_EQ(maxY, c.maxY);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScaleBounceRange, testing::ValuesIn(kRanges));

struct TrailCase {
    const char* name;
    int32_t dirX, dirY;
    TrailLine vertical, horizontal;
};

// The picture at (100, 50), 40 x 30: the lines run one pixel outside it.
const TrailCase kTrails[] = {
    {"going right and down: left and above", 1, 1, {99, 49, 99, 81}, {99, 49, 141, 49}},
    {"going left and down: right and above", -1, 1, {141, 49, 141, 81}, {99, 49, 141, 49}},
    {"going right and up: left and below", 1, -1, {99, 49, 99, 81}, {99, 81, 141, 81}},
    {"going left and up: right and below", -1, -1, {141, 49, 141, 81}, {99, 81, 141, 81}},
};

class ScaleTrail : public testing::TestWithParam<TrailCase> {};

TEST_P(ScaleTrail, LiesOnTheSidesThePictureLeft)
{
    const TrailCase& c = GetParam();
    const Trail trail = TrailBehind(100, 50, c.dirX, c.dirY, 40, 30);
    const TrailLine* lines[] = {&trail.vertical, &trail.horizontal};
    const TrailLine* expected[] = {&c.vertical, &c.horizontal};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lines[i]->fromX, expected[i]->fromX) << i;
        EXPECT_EQ(lines[i]->fromY, expected[i]->fromY) << i;
        EXPECT_EQ(lines[i]->toX, expected[i]->toX) << i;
        EXPECT_EQ(lines[i]->toY, expected[i]->toY) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, ScaleTrail, testing::ValuesIn(kTrails));

}  // namespace
