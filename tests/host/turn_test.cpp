// Turn's card turn: its bands, its sides and its pace.
#include <gtest/gtest.h>

#include <algorithm>

#include "turn_motion.h"

namespace {

struct FrameCase {
    const char* name;
    int32_t position, width;
    int32_t inset;
    bool mirrored;
};

const FrameCase kFrames[] = {
    {"the first frame is the picture unchanged", 0, 1024, 0, false},
    {"narrowing, the front", 300, 1024, 300, false},
    {"just before the edge", 511, 1024, 511, false},
    {"edge-on: all black, now the back", 512, 1024, 512, true},
    {"widening, the back", 700, 1024, 324, true},
    {"the back at full width", 1024, 1024, 0, true},
    {"narrowing, the back", 1300, 1024, 276, true},
    {"edge-on again: all black, the front", 1536, 1024, 512, false},
    {"widening, the front", 2000, 1024, 48, false},
    // An odd width turns at the truncated half; the inset is then one more than half, the
    // picture -1 wide, and the right band, filled last, covers what is left.
    {"odd width at the half", 511, 1023, 512, true},
    {"odd width at three halves", 1534, 1023, 512, false},
    {"odd width just before three halves", 1533, 1023, 510, true},
};

class TurnFrames : public testing::TestWithParam<FrameCase> {};

TEST_P(TurnFrames, ChooseTheBandsAndTheSide)
{
    const FrameCase& c = GetParam();
    const TurnFrame frame = TurnFrameAt(c.position, c.width);
    EXPECT_EQ(frame.inset, c.inset);
    EXPECT_EQ(frame.mirrored, c.mirrored);
}

INSTANTIATE_TEST_SUITE_P(Positions, TurnFrames, testing::ValuesIn(kFrames));

// Ticks from one start of a turn to the next, and every step on the way.
int TicksPerTurn(int32_t width, int32_t* smallest, int32_t* largest)
{
    int32_t position = 0;
    int ticks = 0;
    *smallest = 1000;
    *largest = 0;
    do {
        const int32_t next = NextTurnPosition(position, TurnFrameAt(position, width).inset, width);
        if (next != 0) {
            *smallest = std::min(*smallest, next - position);
            *largest = std::max(*largest, next - position);
        }
        position = next;
        ++ticks;
    } while (position != 0);
    return ticks;
}

struct PaceCase {
    int32_t width;
    int ticks;
};

class TurnPace : public testing::TestWithParam<PaceCase> {};

TEST_P(TurnPace, AFullTurnTakesItsTicksInStepsOfOneToNineteen)
{
    int32_t smallest, largest;
    EXPECT_EQ(TicksPerTurn(GetParam().width, &smallest, &largest), GetParam().ticks);
    EXPECT_EQ(smallest, 1);
    EXPECT_EQ(largest, 19);
}

INSTANTIATE_TEST_SUITE_P(Widths, TurnPace,
                         testing::Values(PaceCase{1024, 290}, PaceCase{640, 180}, PaceCase{152, 42},
                                         PaceCase{1920, 542}, PaceCase{1023, 290}));

// A window one pixel wide is edge-on throughout: the inset is 1 on both ticks of its turn, so
// every frame is black, and the step stays 1.
TEST(TurnPace, AOnePixelWindowTurnsInTwoBlackTicks)
{
    int32_t smallest, largest;
    EXPECT_EQ(TicksPerTurn(1, &smallest, &largest), 2);
    EXPECT_EQ(largest, 1);
    EXPECT_EQ(TurnFrameAt(0, 1).inset, 1);
    EXPECT_EQ(TurnFrameAt(1, 1).inset, 1);
}

TEST(TurnPace, ATurnThatOvershootsItsEndStartsAgainAtZero)
{
    EXPECT_EQ(NextTurnPosition(2047, 1, 1024), 0);     // onto the end
    EXPECT_EQ(NextTurnPosition(2047, 18, 1024), 0);    // a step of 2, one past it
    EXPECT_EQ(NextTurnPosition(2040, 18, 1024), 2042);
}

TEST(TurnPace, AWindowWithoutColumnsStaysAtTheStart)
{
    EXPECT_EQ(NextTurnPosition(0, 0, 0), 0);  // found by the fuzzer: 0 / 0 made the step NaN
}

TEST(TurnPace, TheStepFollowsTheSineOfTheInset)
{
    EXPECT_EQ(NextTurnPosition(0, 0, 1024), 1);       // facing the viewer: 1
    EXPECT_EQ(NextTurnPosition(512, 512, 1024), 531);  // edge-on: sin just below 1, 19
    EXPECT_EQ(NextTurnPosition(256, 256, 1024), 270);  // an eighth of a turn: 19 sin(pi / 4) + 1, 14
}

}  // namespace
