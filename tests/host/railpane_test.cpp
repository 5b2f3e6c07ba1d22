#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_canvas.h"
#include "scenery.h"
#include "scripted_random.h"

namespace {

// Draws that yield a chosen RandomUpTo result.
constexpr int kSpawn = 328;    // the smallest draw with RandomUpTo(100) = 1
constexpr int kNoSpawn = 0;    // RandomUpTo(100) = 0
constexpr int kHalf = 16384;   // RandomUpTo(400) = 200, so the radius bound is 14

class RailpaneTest : public testing::Test {
protected:
    void SetUp() override
    {
        ClearScenery(scenery);
        SetRand15Default(kNoSpawn);
    }

    SceneryItem scenery[kScenerySlots];
    RecordingCanvas canvas{{320, 240}};
};

TEST_F(RailpaneTest, StartsBlackAndEmpty)
{
    StepRailpane(canvas, scenery);
    EXPECT_TRUE(canvas.log.empty());
    for (const SceneryItem& item : scenery)
        EXPECT_EQ(item.active, 0);
}

TEST_F(RailpaneTest, ClearingFreesEverySlotButLeavesTheShape)
{
    for (SceneryItem& item : scenery)
        item = {5, 6, 7, 3, 1};
    ClearScenery(scenery);
    for (const SceneryItem& item : scenery) {
        EXPECT_EQ(item.x, 0);
        EXPECT_EQ(item.y, 0);
        EXPECT_EQ(item.radius, 0);
        EXPECT_EQ(item.active, 0);
        EXPECT_EQ(item.shape, 3);
    }
}

TEST_F(RailpaneTest, ANewItemIsDrawnAtOnceFourRadiiFromTheLeftEdge)
{
    // radius bound 14, radius RandomUpTo(14) + 1 = 8, y = RandomUpTo(240 - 160) + 160 = 200.
    scenery[0].shape = 9;
    ScriptRand15({kSpawn, kHalf, kHalf, kHalf});
    StepRailpane(canvas, scenery);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"client", "client", "disc 24,192,41,209 brush 00ffffff"}));
    EXPECT_EQ(scenery[0].x, 32);
    EXPECT_EQ(scenery[0].y, 200);
    EXPECT_EQ(scenery[0].radius, 8);
    EXPECT_EQ(scenery[0].shape, 0);
    EXPECT_EQ(scenery[0].active, 1);
    EXPECT_EQ(scenery[1].active, 0);
    EXPECT_EQ(UnreadRand15(), 0u);
}

struct OddsCase {
    int drawn;
    bool spawns;
};

class RailpaneSpawnOdds : public RailpaneTest, public testing::WithParamInterface<OddsCase> {};

TEST_P(RailpaneSpawnOdds, OnlyARandomUpToOfOneStartsAnItem)
{
    ScriptRand15({GetParam().drawn, kHalf, kHalf, kHalf});
    StepRailpane(canvas, scenery);
    EXPECT_EQ(scenery[0].active != 0, GetParam().spawns);
}

// RandomUpTo(100) is 0 for draws 0..327, 1 for 328..655, 2 from 656 on.
INSTANTIATE_TEST_SUITE_P(Table, RailpaneSpawnOdds, testing::Values(
    OddsCase{0, false}, OddsCase{327, false}, OddsCase{328, true}, OddsCase{655, true},
    OddsCase{656, false}, OddsCase{32767, false}));

TEST_F(RailpaneTest, EveryFreeSlotMayStartAnItem)
{
    SetRand15Default(kSpawn);  // radius 1 for every item
    StepRailpane(canvas, scenery);
    for (const SceneryItem& item : scenery)
        EXPECT_EQ(item.active, 1);
    EXPECT_EQ(canvas.Drawing().size(), static_cast<size_t>(kScenerySlots));
}

struct RadiusCase {
    int boundDraw;   // gives a = RandomUpTo(400); the bound is the whole square root of a
    int radiusDraw;  // gives RandomUpTo(bound)
    int radius;
};

class RailpaneRadius : public RailpaneTest, public testing::WithParamInterface<RadiusCase> {};

TEST_P(RailpaneRadius, ComesFromANestedDraw)
{
    const RadiusCase& c = GetParam();
    ScriptRand15({c.boundDraw, c.radiusDraw, 0});
    SpawnItem(canvas, scenery[0]);
    EXPECT_EQ(scenery[0].radius, c.radius);
    EXPECT_EQ(UnreadRand15(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, RailpaneRadius, testing::Values(
    RadiusCase{0, 32767, 1},      // a = 0: the bound is 0, yet the second draw is made
    RadiusCase{82, 32766, 1},     // a = 1
    RadiusCase{82, 32767, 2},
    RadiusCase{246, 32767, 2},    // a = 3: the root 1.73 is cut to 1, not rounded
    RadiusCase{328, 32767, 3},    // a = 4
    RadiusCase{1967, 32767, 5},   // a = 24: root 4.9 cut to 4
    RadiusCase{kHalf, kHalf, 8},  // a = 200, bound 14
    RadiusCase{32766, 32766, 19}, // a = 399, bound 19: the largest without a maximum draw
    RadiusCase{32766, 32767, 20},
    RadiusCase{32767, 32766, 20}, // a = 400, bound 20
    RadiusCase{32767, 32767, 21}));

struct HeightCase {
    int bottom;
    int boundDraw;
    int radiusDraw;
    int heightDraw;
    int y;
};

class RailpaneHeight : public RailpaneTest, public testing::WithParamInterface<HeightCase> {};

TEST_P(RailpaneHeight, KeepsTwentyRadiiBelowTheTopEdge)
{
    const HeightCase& c = GetParam();
    RecordingCanvas window({320, c.bottom});
    ScriptRand15({c.boundDraw, c.radiusDraw, c.heightDraw});
    SpawnItem(window, scenery[0]);
    EXPECT_EQ(scenery[0].x, 0);
    EXPECT_EQ(scenery[0].y, c.y);
}

// Radius 1 from (0, 0), 8 from (kHalf, kHalf), 21 from (32767, 32767).
INSTANTIATE_TEST_SUITE_P(Table, RailpaneHeight, testing::Values(
    HeightCase{240, 0, 0, 0, 20},
    HeightCase{240, 0, 0, 32767, 240},
    HeightCase{240, kHalf, kHalf, 0, 160},
    HeightCase{240, kHalf, kHalf, kHalf, 200},
    HeightCase{240, kHalf, kHalf, 32767, 240},
    // Lower than the floor: the range is negative and the item runs along or below the bottom.
    HeightCase{110, kHalf, kHalf, 0, 160},
    HeightCase{110, kHalf, kHalf, 32767, 110},
    HeightCase{240, 32767, 32767, 0, 420},
    HeightCase{240, 32767, 32767, kHalf, 330},  // RandomUpTo(-180) = -90, cut toward zero
    HeightCase{240, 32767, 32767, 32767, 240}));

TEST_F(RailpaneTest, EachSlotIsErasedThenMovedFourRadiiBeforeTheNextSlot)
{
    scenery[3] = {10, 50, 1, 0, 1};
    scenery[7] = {100, 200, 5, 0, 1};
    StepRailpane(canvas, scenery);
    EXPECT_EQ(canvas.Drawing(), (std::vector<std::string>{
                                    "disc 9,49,12,52 brush 00000000",
                                    "disc 13,49,16,52 brush 00ffffff",
                                    "disc 95,195,106,206 brush 00000000",
                                    "disc 115,195,126,206 brush 00ffffff",
                                }));
    EXPECT_EQ(scenery[3].x, 14);
    EXPECT_EQ(scenery[7].x, 120);
}

struct EdgeCase {
    int x;
    bool retired;
};

class RailpaneRightEdge : public RailpaneTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(RailpaneRightEdge, RetiresTheItemOnceItIsAtOrBeyondTheEdge)
{
    const EdgeCase& c = GetParam();
    scenery[0] = {c.x, 100, 2, 0, 1};
    StepRailpane(canvas, scenery);
    std::vector<std::string> drawn = canvas.Drawing();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0], "disc " + RecordingCanvas::Box(DiscAround(c.x, 100, 2)) + " brush 00000000");
    EXPECT_EQ(drawn.size(), c.retired ? 1u : 2u);
    EXPECT_EQ(scenery[0].active, c.retired ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, RailpaneRightEdge, testing::Values(
    EdgeCase{318, false}, EdgeCase{319, false}, EdgeCase{320, true}, EdgeCase{327, true}));

TEST_F(RailpaneTest, AFreedSlotStartsAgainOnlyFromTheNextStep)
{
    scenery[0] = {320, 100, 2, 0, 1};
    ScriptRand15({kSpawn, kHalf, kHalf, kHalf});  // would start an item if the freed slot were looked at again
    StepRailpane(canvas, scenery);
    EXPECT_EQ(scenery[0].active, 0);
    EXPECT_EQ(scenery[1].active, 1);  // the draw went to the next free slot instead
}

TEST_F(RailpaneTest, TheLastDrawnPlaceIsTheFirstAtOrBeyondTheEdge)
{
    // Radius 20 crosses 320 pixels at 80 per step: drawn at 80, 160, 240 and 320, retired next.
    ScriptRand15({kSpawn, 32766, 32767, 0});
    std::vector<int> drawnAt;
    do {
        StepRailpane(canvas, scenery);
        if (scenery[0].active)
            drawnAt.push_back(scenery[0].x);
    } while (scenery[0].active);
    EXPECT_EQ(drawnAt, (std::vector<int>{80, 160, 240, 320}));
    EXPECT_EQ(canvas.Drawing().size(), 4u + 4u);  // four discs drawn, four erased
}

class RailpaneNoWidth : public RailpaneTest, public testing::WithParamInterface<int> {};

TEST_P(RailpaneNoWidth, ShowsNothing)
{
    RecordingCanvas window({GetParam(), 240});
    ScriptRand15({kSpawn, kHalf, kHalf, kHalf});
    StepRailpane(window, scenery);
    EXPECT_TRUE(window.Drawing().empty());
    EXPECT_EQ(scenery[0].active, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, RailpaneNoWidth, testing::Values(0, -1));

}  // namespace
