/*
 * Checks two input-watch rules against tables. Cursor travel wakes only when the distance from a
 * fixed reference, summed over both axes, exceeds the given limit. A password check is refused
 * within 200 ms of the previous one, counted on a 32-bit tick that wraps.
 */
#include <gtest/gtest.h>

#include "input_watch.h"

namespace {

// One cursor case, checked with a limit of 4: from (100, 100), the point (97, 102) travels 3 + 2 =
// 5 and wakes, while (102, 98) travels 2 + 2 = 4 and does not.
struct TravelCase {
    CursorPoint reference;
    CursorPoint now;
    bool wakes;
};

class MouseTravelTest : public testing::TestWithParam<TravelCase> {};

TEST_P(MouseTravelTest, WakesOnlyBeyondFourPixelsInTheSumOfBothAxes)
{
    const TravelCase& c = GetParam();
    EXPECT_EQ(TravelWakes(c.reference, c.now, 4), c.wakes);
}

INSTANTIATE_TEST_SUITE_P(Table, MouseTravelTest, testing::Values(
    TravelCase{{100, 100}, {100, 100}, false},
    TravelCase{{100, 100}, {104, 100}, false},
    TravelCase{{100, 100}, {102, 98}, false},
    TravelCase{{100, 100}, {96, 100}, false},
    TravelCase{{100, 100}, {105, 100}, true},
    TravelCase{{100, 100}, {97, 102}, true},
    TravelCase{{100, 100}, {100, 95}, true},
    TravelCase{{0, 0}, {-3, -2}, true},
    TravelCase{{-2000, 5}, {-1996, 5}, false},
    TravelCase{{0, 0}, {-2, 2}, false},
    TravelCase{{0, 0}, {-3000, 0}, true}));

TEST(MouseTravelTest, SmallMovesAddUpWhileTheReferenceStays)
{
    CursorPoint reference{50, 50};
    EXPECT_FALSE(TravelWakes(reference, {53, 50}, 4));  // first move of 3
    EXPECT_TRUE(TravelWakes(reference, {56, 50}, 4));   // second move of 3 in the same direction
}

struct AskCase {
    uint32_t lastAsk;
    uint32_t now;
    bool tooSoon;
};

class PasswordAskTiming : public testing::TestWithParam<AskCase> {};

TEST_P(PasswordAskTiming, RefusesWithin200msOfTheLastCheck)
{
    const AskCase& c = GetParam();
    EXPECT_EQ(PasswordAskTooSoon(c.lastAsk, c.now), c.tooSoon);
}

// Elapsed ticks are counted across the wrap: from 0xFFFFFFFE to 0xC5 is 2 + 0xC5 = 199, too soon,
// and to 0xC6 is 200. kNoPasswordAskYet is never too soon, whatever now is.
INSTANTIATE_TEST_SUITE_P(Table, PasswordAskTiming, testing::Values(
    AskCase{kNoPasswordAskYet, 0, false},
    AskCase{kNoPasswordAskYet, 100, false},
    AskCase{kNoPasswordAskYet, 0xFFFFFFFF, false},
    AskCase{1000, 1000, true},
    AskCase{1000, 1199, true},
    AskCase{1000, 1200, false},
    AskCase{1000, 5000, false},
    AskCase{0, 199, true},
    AskCase{0, 200, false},
    // The tick count wraps after 49.7 days.
    AskCase{0xFFFFFFA0, 0x00000010, true},
    AskCase{0xFFFFFFA0, 0x00000068, false},
    AskCase{0xFFFFFFFE, 0x000000C5, true},
    AskCase{0xFFFFFFFE, 0x000000C6, false}));

}  // namespace
