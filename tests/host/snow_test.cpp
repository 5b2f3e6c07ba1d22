/*
 * Steps the snow saver on a recording canvas, with every generator draw scripted so that spawns,
 * positions, radii and sways are chosen exactly. Flakes are {x, y, radius, phase}, and phase 0
 * marks a free slot. A disc spans centre minus radius to centre plus radius plus one. The 00000000
 * brush erases and the 00ffffff brush draws.
 */
#include <gtest/gtest.h>

#include "flakes.h"
#include "recording_canvas.h"
#include "scripted_random.h"

namespace {

// Draws that yield a chosen RandomUpTo result.
constexpr int kSpawn = 100;       // RandomUpTo(500) = 1
constexpr int kNoSpawn = 0;       // RandomUpTo(500) = 0
constexpr int kHalf = 16384;      // RandomUpTo(n) = n / 2 for even n; RandomUpTo(3) = 1
constexpr int kStay = 32767;      // RandomUpTo(6) = 6, RandomUpTo(4) = 4: no sway

class SnowTest : public testing::Test {
protected:
    // Each test starts with free slots, an empty script, and the no-spawn value for any unscripted
    // draw. Tests therefore script only the draws they care about, and UnreadRand15 can show that
    // each scripted draw was used.
    void SetUp() override
    {
        ClearFlakes(flakes);
        ScriptRand15({});
        SetRand15Default(kNoSpawn);
    }

    Flake flakes[kFlakeSlots];
    RecordingCanvas canvas{{320, 240}};
};

TEST_F(SnowTest, StartsBlackAndEmpty)
{
    StepSnow(canvas, flakes);
    EXPECT_TRUE(canvas.log.empty());
    for (const Flake& flake : flakes)
        EXPECT_EQ(flake.phase, 0);
}

TEST_F(SnowTest, ANewFlakeIsDrawnAtOnceTouchingTheTopEdge)
{
    // slot 0 spawns: x = 160, radius 3, no sway; the other 99 slots stay free.
    ScriptRand15({kSpawn, kHalf, kHalf, kStay});
    StepSnow(canvas, flakes);
    // The flake spawns with y equal to its radius, so the disc's top is 3 - 3 = 0.
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"client", "client", "disc 157,0,164,7 brush 00ffffff"}));
    EXPECT_EQ(flakes[0].x, 160);
    EXPECT_EQ(flakes[0].y, 3);
    EXPECT_EQ(flakes[0].radius, 3);
    EXPECT_EQ(flakes[0].phase, 1);
    EXPECT_EQ(UnreadRand15(), 0u);
}

TEST_F(SnowTest, SpawnUsesTheWholeWidthAndRadiiTwoToFive)
{
    // A draw of 32767 for x reaches the full width of 320, and a draw of 0 for the radius gives 2
    // + 0.
    ScriptRand15({kSpawn, 32767, 0, kStay});
    StepSnow(canvas, flakes);
    EXPECT_EQ(flakes[0].x, 320);  // centred on the right edge
    EXPECT_EQ(flakes[0].radius, 2);

    ClearFlakes(flakes);
    ScriptRand15({kSpawn, 0, 32767, kStay});
    StepSnow(canvas, flakes);
    EXPECT_EQ(flakes[0].x, 0);
    EXPECT_EQ(flakes[0].radius, 5);  // only the generator's maximum gives 5
    EXPECT_EQ(flakes[0].y, 5);
}

TEST_F(SnowTest, EachSlotIsErasedThenDrawnBeforeTheNextSlot)
{
    flakes[3] = {10, 20, 2, 1};
    flakes[7] = {50, 60, 4, 1};
    // Free slots 0–2 and 4–6 each take one spawn draw. Slots 3 and 7 each take one sway draw,
    // where kStay means no sway. Each flake falls by its radius: 20 to 22, and 60 to 64.
    ScriptRand15({kNoSpawn, kNoSpawn, kNoSpawn, kStay, kNoSpawn, kNoSpawn, kNoSpawn, kStay});
    StepSnow(canvas, flakes);
    EXPECT_EQ(canvas.Drawing(), (std::vector<std::string>{
                                    "disc 8,18,13,23 brush 00000000",
                                    "disc 8,20,13,25 brush 00ffffff",
                                    "disc 46,56,55,65 brush 00000000",
                                    "disc 46,60,55,69 brush 00ffffff",
                                }));
}

struct SwayCase {
    int phase;
    int drawn;  // the one draw of the step
    int dx;
    int newPhase;
};

// Phase 1 can step right (to phase 2) or left (to phase 3). Phase 2 can only step back left, and
// phase 3 can only step back right, each returning to phase 1. The flake therefore never strays
// more than one pixel from its column.
class SnowSway : public SnowTest, public testing::WithParamInterface<SwayCase> {};

TEST_P(SnowSway, KeepsTheFlakeWithinOnePixelOfItsColumn)
{
    const SwayCase& c = GetParam();
    // The flake falls by its radius of 3, from y 50 to 53, whatever the sway.
    flakes[0] = {100, 50, 3, c.phase};
    ScriptRand15({c.drawn});
    StepFlake(canvas, flakes[0]);
    EXPECT_EQ(flakes[0].x, 100 + c.dx);
    EXPECT_EQ(flakes[0].y, 53);
    EXPECT_EQ(flakes[0].phase, c.newPhase);
    EXPECT_EQ(UnreadRand15(), 0u);
}

// RandomUpTo(6): 0 for draws 0..5461, 1 for 5462..10922; RandomUpTo(4): 0 for 0..8191.
INSTANTIATE_TEST_SUITE_P(Table, SnowSway, testing::Values(
    SwayCase{1, 0, +1, 2},
    SwayCase{1, 5461, +1, 2},
    SwayCase{1, 5462, -1, 3},
    SwayCase{1, 10922, -1, 3},
    SwayCase{1, 10923, 0, 1},
    SwayCase{1, 32767, 0, 1},
    SwayCase{2, 0, -1, 1},
    SwayCase{2, 8191, -1, 1},
    SwayCase{2, 8192, 0, 2},
    SwayCase{3, 0, +1, 1},
    SwayCase{3, 8192, 0, 3}));

TEST_F(SnowTest, AFlakeAtOrBelowTheBottomIsErasedAndNotRedrawn)
{
    // A y equal to the height counts as gone: only the erase is drawn, and the slot is freed.
    flakes[0] = {30, 240, 4, 2};
    StepSnow(canvas, flakes);
    EXPECT_EQ(canvas.Drawing(), (std::vector<std::string>{"disc 26,236,35,245 brush 00000000"}));
    EXPECT_EQ(flakes[0].phase, 0);
}

TEST_F(SnowTest, AFlakeJustAboveTheBottomIsDrawnOnceMore)
{
    // At y 239, one row above the bottom, the flake still falls to 243 and is drawn there, with
    // its disc top at 243 - 4 = 239.
    flakes[0] = {30, 239, 4, 1};
    ScriptRand15({kStay});
    StepSnow(canvas, flakes);
    EXPECT_EQ(canvas.Drawing().back(), "disc 26,239,35,248 brush 00ffffff");
    EXPECT_EQ(flakes[0].phase, 1);
}

TEST_F(SnowTest, AFreedSlotSpawnsAgainOnlyFromTheNextStep)
{
    // The slot is freed in this step, so the scripted spawn draw goes to slot 1 instead.
    flakes[0] = {30, 240, 4, 1};
    ScriptRand15({kSpawn, kHalf, kHalf, kStay});  // would spawn if the freed slot were looked at again
    StepSnow(canvas, flakes);
    EXPECT_EQ(flakes[0].phase, 0);
    EXPECT_EQ(flakes[1].phase, 1);  // the draw went to the next free slot instead
}

TEST_F(SnowTest, AWindowWithoutHeightShowsNothing)
{
    // With no height, even a scripted spawn draws nothing and leaves the slot free.
    RecordingCanvas flat({320, 0});
    ScriptRand15({kSpawn, kHalf, kHalf});
    StepSnow(flat, flakes);
    EXPECT_TRUE(flat.Drawing().empty());
    EXPECT_EQ(flakes[0].phase, 0);
}

TEST_F(SnowTest, FlakesFallByTheirRadiusUntilTheyLeave)
{
    flakes[0] = {100, 5, 5, 1};
    SetRand15Default(kStay);  // no spawns (RandomUpTo(500) = 500), no sway
    int steps = 0;
    // StepFlake moves only this flake, so no other slot takes draws.
    while (flakes[0].phase != 0) {
        StepFlake(canvas, flakes[0]);
        ++steps;
    }
    // 5, 10, ..., 240: 47 moves reach the bottom edge, the 48th step retires it.
    EXPECT_EQ(steps, 48);
}

}  // namespace
