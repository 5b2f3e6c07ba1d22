/*
 * Runs the rain scene one step at a time against a RecordingCanvas and scripted Rand15 draws. Each
 * step may start a drop in a free slot, drawing a cyan ring of radius 4, and grows each live drop
 * by erasing its ring in black and drawing the next, fainter one. A drop at radius 49 is erased
 * and its slot freed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drops.h"
#include "recording_canvas.h"
#include "scripted_random.h"

namespace {

// Draws that yield a chosen RandomUpTo result.
constexpr int kSpawn = 328;    // the smallest draw with RandomUpTo(100) = 1
constexpr int kNoSpawn = 0;    // RandomUpTo(100) = 0
constexpr int kHalf = 16384;   // RandomUpTo(n) = n / 2 for the even sizes used here
constexpr int kQuarter = 8192; // RandomUpTo(n) = n / 4 for the sizes used here

// The log line of a ring around (x, y) with pen Rgb(0, level, level). DiscAround(160, 60, 4) gives
// the box 156,56,165,65: right and bottom lie one past centre plus radius.
std::string Ring(int x, int y, int radius, int level)
{
    return "ring " + RecordingCanvas::Box(DiscAround(x, y, radius)) + " pen " +
           RecordingCanvas::Hex(Rgb(0, level, level));
}

class RainTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts with all slots free and every unscripted draw at 0, so no slot starts
        // a drop unless a script says so.
        ClearDrops(drops);
        SetRand15Default(kNoSpawn);
    }

    Drop drops[kDropSlots];
    RecordingCanvas canvas{{320, 240}};
};

TEST_F(RainTest, StartsBlackAndEmpty)
{
    StepRain(canvas, drops);
    // With nothing live and no spawn, a step asks the canvas nothing, not even its client area.
    EXPECT_TRUE(canvas.log.empty());
    for (const Drop& drop : drops)
        EXPECT_EQ(drop.radius, 0);
}

TEST_F(RainTest, ANewDropIsDrawnAtOnceWithRadiusFour)
{
    // Slot 0 starts a drop, x comes out 160 (half of 320) and y comes out 60 (a quarter of 240).
    ScriptRand15({kSpawn, kHalf, kQuarter});
    StepRain(canvas, drops);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"client", "ring 156,56,165,65 pen 00eaea00"}));
    EXPECT_EQ(drops[0].x, 160);  // x is drawn before y
    EXPECT_EQ(drops[0].y, 60);
    EXPECT_EQ(drops[0].radius, 4);
    EXPECT_EQ(drops[1].radius, 0);
    // Every scripted draw was used, so a start takes exactly three draws.
    EXPECT_EQ(UnreadRand15(), 0u);
}

TEST_F(RainTest, DropsLandAnywhereEdgesIncluded)
{
    // Draw 32767 reaches the full client size and draw 0 stays at 0, so coordinates span 0 to the
    // size inclusive.
    ScriptRand15({kSpawn, 32767, 0, kSpawn, 0, 32767});
    StepRain(canvas, drops);
    EXPECT_EQ(drops[0].x, 320);
    EXPECT_EQ(drops[0].y, 0);
    EXPECT_EQ(drops[1].x, 0);
    EXPECT_EQ(drops[1].y, 240);
    // Nothing is moved inwards: the rings are left for the window to clip.
    EXPECT_EQ(canvas.Drawing(), (std::vector<std::string>{Ring(320, 0, 4, 234), Ring(0, 240, 4, 234)}));
}

struct OddsCase {
    int drawn;
    bool spawns;
};

class RainSpawnOdds : public RainTest, public testing::WithParamInterface<OddsCase> {};

TEST_P(RainSpawnOdds, OnlyARandomUpToOfOneStartsADrop)
{
    ScriptRand15({GetParam().drawn, kHalf, kHalf});
    StepRain(canvas, drops);
    EXPECT_EQ(drops[0].radius != 0, GetParam().spawns);
}

// RandomUpTo(100) is 0 for draws 0..327, 1 for 328..655, 2 from 656 on.
INSTANTIATE_TEST_SUITE_P(Table, RainSpawnOdds, testing::Values(
    OddsCase{0, false}, OddsCase{327, false}, OddsCase{328, true}, OddsCase{655, true},
    OddsCase{656, false}, OddsCase{32767, false}));

TEST_F(RainTest, EveryFreeSlotMayStartADrop)
{
    // With every draw at kSpawn, each free slot starts a drop within one step.
    SetRand15Default(kSpawn);
    StepRain(canvas, drops);
    for (const Drop& drop : drops)
        EXPECT_EQ(drop.radius, 4);
    EXPECT_EQ(canvas.Drawing().size(), static_cast<size_t>(kDropSlots));
}

struct RingCase {
    int radius;
    int level;
};

class RainRing : public RainTest, public testing::WithParamInterface<RingCase> {};

TEST_P(RainRing, FadesFromCyanTowardsBlack)
{
    const RingCase& c = GetParam();
    EXPECT_EQ(RingLevel(c.radius), c.level);
    // Starting one growth short means a single StepDrop lands on the case's radius.
    Drop drop{100, 80, c.radius - kRingGrowth};
    StepDrop(canvas, drop);
    EXPECT_EQ(drop.radius, c.radius);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{Ring(100, 80, c.radius, c.level)}));
}

INSTANTIATE_TEST_SUITE_P(Table, RainRing, testing::Values(
    RingCase{4, 234}, RingCase{7, 219}, RingCase{10, 204}, RingCase{13, 188}, RingCase{16, 173},
    RingCase{19, 158}, RingCase{22, 142}, RingCase{25, 127}, RingCase{28, 112}, RingCase{31, 96},
    RingCase{34, 81}, RingCase{37, 66}, RingCase{40, 51}, RingCase{43, 35}, RingCase{46, 20},
    RingCase{49, 5}));

TEST_F(RainTest, ADropLivesSeventeenStepsAndShowsSixteenRings)
{
    ScriptRand15({kSpawn, kHalf, kQuarter});
    std::vector<std::string> expected{Ring(160, 60, 4, 234)};
    // Each later step erases the previous ring in black, then draws the next at 7, 10 and so on up
    // to 49.
    for (int radius = 4; radius < 49; radius += 3) {
        expected.push_back("ring " + RecordingCanvas::Box(DiscAround(160, 60, radius)) + " pen 00000000");
        expected.push_back(Ring(160, 60, radius + 3, RingLevel(radius + 3)));
    }
    // DiscAround(160, 60, 49) is 111,11,210,110.
    expected.push_back("ring 111,11,210,110 pen 00000000");  // the ring at 49 goes, none follows

    int steps = 0;
    do {
        StepRain(canvas, drops);
        ++steps;
    } while (drops[0].radius != 0);
    // One step starts the drop at 4, fifteen grow it to 49, and the seventeenth erases it.
    EXPECT_EQ(steps, 17);
    EXPECT_EQ(canvas.Drawing(), expected);
}

TEST_F(RainTest, AFreedSlotStartsAgainOnlyFromTheNextStep)
{
    drops[0] = {30, 40, 49};
    ScriptRand15({kSpawn, kHalf, kQuarter});  // would start a drop if the freed slot were looked at again
    StepRain(canvas, drops);
    // A slot freed in this step is not offered the spawn draw.
    EXPECT_EQ(drops[0].radius, 0);
    EXPECT_EQ(drops[1].radius, 4);  // the draw went to the next free slot instead
}

TEST_F(RainTest, EachSlotIsErasedThenDrawnBeforeTheNextSlot)
{
    drops[3] = {10, 20, 7};
    drops[7] = {50, 60, 46};
    ScriptRand15({kSpawn, kHalf, kQuarter});  // slot 0 starts a drop first
    StepRain(canvas, drops);
    // Slot 3 at radius 7 is erased as 3,13,18,28 and redrawn at 10. Each slot finishes before the
    // next one in the log.
    EXPECT_EQ(canvas.log, (std::vector<std::string>{
                              "client",
                              Ring(160, 60, 4, 234),
                              "ring 3,13,18,28 pen 00000000",
                              Ring(10, 20, 10, 204),
                              "ring 4,14,97,107 pen 00000000",
                              Ring(50, 60, 49, 5),
                          }));
}

}  // namespace
