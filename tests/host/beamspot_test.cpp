// Beamspot's lamp: 7 pixels sideways and 4 up or down a tick, turning at the window's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "spot_motion.h"

namespace {

std::vector<Spot> Path(int32_t width, int32_t height, int ticks)
{
    std::vector<Spot> path = {kSpotStart};
    for (int i = 0; i < ticks; ++i)
        path.push_back(NextSpot(path.back(), width, height));
    return path;
}

TEST(SpotMotion, MovesDiagonallyFromTheTopLeft)
{
    const std::vector<Spot> path = Path(1024, 768, 2);
    EXPECT_EQ(path[1].x, 7);
    EXPECT_EQ(path[1].y, 4);
    EXPECT_EQ(path[2].x, 14);
    EXPECT_EQ(path[2].y, 8);
}

struct RangeCase {
    const char* name;
    int32_t width, height;
    int32_t maxX, maxY;
};

void PrintTo(const RangeCase& c, std::ostream* out)
{
    *out << c.name;
}

// On a window at least 100 pixels each way the positions are multiples of 7 and 4: the spot
// turns at exactly 0, and on the right and bottom its square passes the border by 1 to 7 and
// 1 to 4 pixels before it turns.
const RangeCase kRanges[] = {
    {"1024 x 768", 1024, 768, 931, 672},
    {"1920 x 1080", 1920, 1080, 1827, 984},
    {"a preview of 152 x 112", 152, 112, 56, 16},
    {"exactly the spot's size", 100, 100, 7, 4},
};

class SpotRange : public testing::TestWithParam<RangeCase> {};

TEST_P(SpotRange, TurnsAtTheEdges)
{
    const RangeCase& c = GetParam();
    const std::vector<Spot> path = Path(c.width, c.height, 5000);
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        minX = std::min(minX, path[i].x);
        maxX = std::max(maxX, path[i].x);
        minY = std::min(minY, path[i].y);
        maxY = std::max(maxY, path[i].y);
        ASSERT_EQ(std::abs(path[i].x - path[i - 1].x), 7) << "tick " << i;
        ASSERT_EQ(std::abs(path[i].y - path[i - 1].y), 4) << "tick " << i;
    }
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(maxX, c.maxX);
    EXPECT_EQ(maxY, c.maxY);
}

INSTANTIATE_TEST_SUITE_P(Windows, SpotRange, testing::ValuesIn(kRanges));

TEST(SpotMotion, TurningMovesAtOnceTheOtherWay)
{
    Spot spot = {931, 0, false, false};
    spot = NextSpot(spot, 1024, 768);
    EXPECT_TRUE(spot.leftward);
    EXPECT_EQ(spot.x, 924);
    spot = {0, 4, true, true};
    spot = NextSpot(spot, 1024, 768);
    EXPECT_FALSE(spot.leftward);
    EXPECT_EQ(spot.x, 7);
    EXPECT_TRUE(spot.upward);
    EXPECT_EQ(spot.y, 0);
}

// A window narrower or lower than the spot turns it on every tick.
TEST(SpotMotion, InASmallWindowTheSpotAlternatesAcrossZero)
{
    const std::vector<Spot> path = Path(80, 60, 6);
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_EQ(path[i].x, i % 2 ? -7 : 0) << "tick " << i;
        EXPECT_EQ(path[i].y, i % 2 ? -4 : 0) << "tick " << i;
    }
}

}  // namespace
