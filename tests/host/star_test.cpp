/*
 * Checks StepStar against a recording canvas and a scripted 15-bit random source, one call per
 * animation step. Each step first reads the client area (the "client" log entry) and then visits
 * every slot in order. A free slot takes one draw to decide whether it lights, and five more for
 * its place and colour if it does. A busy slot is erased and then redrawn one pixel down and left.
 * The fixture empties the slots and the script before each test, and any draw beyond the script
 * returns the default.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "recording_canvas.h"
#include "scripted_random.h"
#include "sparkles.h"

namespace {

constexpr int kLight = 6552;     // the last draw that lights a free slot
constexpr int kStayDark = 6553;  // the first that does not

// Each test starts with every slot free and a 320 by 240 canvas.
class StarTest : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSparkles(sparkles);
        ScriptRand15({});
        // Draws that a test does not script come back as kStayDark, so free slots that no test
        // means to light stay dark and draw nothing.
        SetRand15Default(kStayDark);
    }

    Sparkle sparkles[kSparkleSlots];
    // Logs each client-area read and each cross drawn, with its centre, half size and pen.
    RecordingCanvas canvas{{320, 240}};
};

TEST_F(StarTest, ALitSparkleTakesItsDrawsInOrderAndShowsAtOnce)
{
    // x = 160, y = 240, then green 255, red 0, blue 127.
    ScriptRand15({kLight, 16384, 32767, 32767, 0, 16384});
    StepStar(canvas, sparkles);
    // The pen packs the colour as 0x02BBGGRR: blue 7f, green ff, red 00.
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"client", "cross 160,240 half 1 pen 027fff00"}));
    EXPECT_EQ(sparkles[0].phase, 1);
    EXPECT_EQ(sparkles[0].colour, 0x027fff00u);
    EXPECT_EQ(sparkles[1].phase, 0);
    // All six scripted draws were used and no more, so only slot 0 drew beyond the first one; the
    // other slots took the default and stayed dark.
    EXPECT_EQ(UnreadRand15(), 0u);
}

struct LightCase {
    int drawn;
    bool lit;
};

class StarLighting : public StarTest, public testing::WithParamInterface<LightCase> {};

// The case table covers both sides of the threshold and both ends of the 0 to 32767 range.
TEST_P(StarLighting, OnlyDrawsBelow6553LightAFreeSlot)
{
    ScriptRand15({GetParam().drawn});
    StepStar(canvas, sparkles);
    EXPECT_EQ(sparkles[0].phase, GetParam().lit ? 1 : 0);
    // Drawing() leaves out the "client" read, so a lit slot shows as exactly one cross.
    EXPECT_EQ(canvas.Drawing().size(), GetParam().lit ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, StarLighting, testing::Values(
    LightCase{0, true},
    LightCase{kLight, true},
    LightCase{kStayDark, false},
    LightCase{32767, false}));

// Phases 1 to 5 show half sizes 1, 2, 4, 2, 1. Every erase uses half 4 and pen 0, whatever the
// size drawn before it, and each redraw moves one pixel left and one down. The sixth step only
// erases, which frees the slot.
TEST_F(StarTest, ASparkleSwellsAndShrinksOverFiveFramesDriftingDownLeft)
{
    ScriptRand15({kLight, 16384, 16384, 0, 0, 32767});  // at (160, 120) in blue
    for (int step = 0; step < 6; ++step)
        StepStar(canvas, sparkles);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{
                              "client",
                              "cross 160,120 half 1 pen 02ff0000",
                              "client",
                              "cross 160,120 half 4 pen 00000000",
                              "cross 159,121 half 2 pen 02ff0000",
                              "client",
                              "cross 159,121 half 4 pen 00000000",
                              "cross 158,122 half 4 pen 02ff0000",
                              "client",
                              "cross 158,122 half 4 pen 00000000",
                              "cross 157,123 half 2 pen 02ff0000",
                              "client",
                              "cross 157,123 half 4 pen 00000000",
                              "cross 156,124 half 1 pen 02ff0000",
                              "client",
                              "cross 156,124 half 4 pen 00000000",
                          }));
    // The slot is free again after its fifth frame. No other slot lit on the later steps, because
    // they got the default draw.
    EXPECT_EQ(sparkles[0].phase, 0);
}

TEST_F(StarTest, AFreedSlotLightsAgainOnlyFromTheNextStep)
{
    // The fields are x, y, colour and phase. Phase 5 is the last visible frame, so this step only
    // erases it.
    sparkles[0] = {50, 50, Rgb(255, 255, 255), 5};
    // Slot 0 is not looked at again after it is freed, so the draw goes to slot 1, which lights.
    ScriptRand15({kLight});  // would light slot 0 if it were looked at again
    StepStar(canvas, sparkles);
    EXPECT_EQ(sparkles[0].phase, 0);
    EXPECT_EQ(sparkles[1].phase, 1);
}

// Slot 3 goes from phase 3 to 4, so half 2; slot 7 goes from phase 2 to 3, so half 4. Busy slots
// take no draws, and the free slots get the default and stay dark.
TEST_F(StarTest, EachSlotIsErasedAndRedrawnBeforeTheNextOne)
{
    sparkles[3] = {10, 20, PaletteRgb(1, 2, 3), 3};
    // From (0, 240) the redraw lands at (-1, 241), outside the 320 by 240 canvas, with no
    // clamping.
    sparkles[7] = {0, 240, PaletteRgb(4, 5, 6), 2};  // drifts past the corner unclamped
    StepStar(canvas, sparkles);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{
                              "client",
                              "cross 10,20 half 4 pen 00000000",
                              "cross 9,21 half 2 pen 02030201",
                              "cross 0,240 half 4 pen 00000000",
                              "cross -1,241 half 4 pen 02060504",
                          }));
}

TEST_F(StarTest, TheClientAreaIsReadOncePerStepHoweverManySlotsAreBusy)
{
    SetRand15Default(0);  // every free slot lights
    StepStar(canvas, sparkles);
    StepStar(canvas, sparkles);
    EXPECT_EQ(std::count(canvas.log.begin(), canvas.log.end(), "client"), 2);
    // The first step lights 100 slots at one cross each. The second step erases and redraws each
    // of them, two crosses apiece.
    EXPECT_EQ(canvas.Drawing().size(), 300u);  // 100 lit, then 100 erased and redrawn
}

}  // namespace
