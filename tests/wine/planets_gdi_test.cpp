// Planets in its window: spheres copied from two kept bitmaps, a pen and a brush per ring
// where one is drawn, and on the screen shaded discs.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "random.h"
#include "saver_run.h"
#include "scene_test.h"
#include "window_picture.h"

namespace {

// A sphere takes 16 pens and 16 brushes where it is drawn ring by ring and where its picture is
// made; an erase drawn takes a pen, and so does the mask of each picture made.
::testing::AssertionResult PlanetTick(const GdiTally& tick)
{
    int pens = tick.Created(GdiKind::Pen);
    int brushes = tick.Created(GdiKind::Brush);
    int otherPens = pens - brushes;
    if (brushes % 16 != 0 || otherPens < 0 || otherPens > 6 + 2 * 6)
        return ::testing::AssertionFailure() << pens << " pens and " << brushes
                                             << " brushes are not 16 of each per sphere drawn or made, plus a pen"
                                                " per erase drawn or picture made";
    return ::testing::AssertionSuccess();
}

}  // namespace

// At most six spheres drawn or made, six erases drawn and twelve pictures made in a tick; at
// least one sphere drawn or made in the busiest; the pictures and their masks in two bitmaps.
const SceneLimits kScene = {6 * 16 + 6 + 2 * 6, 6 * 16, 16 * 2, PlanetTick, 2};

namespace {

// The six base colours as full-intensity channel masks, red in the high byte.
const uint32_t kHues[] = {0xFF0000, 0x00FF00, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x0000FF};

TEST(PlanetsPreview, ShowsShadedDiscsInThePlanetsHues)
{
    // Ring i of 16 has i * 16 / 256 of each channel of the base colour: 15, 31, ..., 239.
    std::map<uint32_t, uint32_t> ringColourHue;
    for (uint32_t hue : kHues) {
        for (uint32_t i = 16; i < 256; i += 16) {
            uint32_t channel = 255 * i / 256;
            ringColourHue[hue & (channel << 16 | channel << 8 | channel)] = hue;
        }
    }
    RunPreviewSaver(152, 112, [&](HWND saver) {
        SeedRand15(kSceneSeed);
        SendTicks(saver, 40);
        std::map<uint32_t, std::set<uint32_t>> shadesOfHue;
        for (const auto& colour : CaptureClient(saver).ColourCounts()) {
            if (colour.first == 0x000000)
                continue;
            auto ring = ringColourHue.find(colour.first);
            if (ring == ringColourHue.end()) {
                ADD_FAILURE() << std::hex << colour.first << " is no planet's ring colour (" << std::dec
                              << colour.second << " pixels)";
                continue;
            }
            shadesOfHue[ring->second].insert(colour.first);
        }
        size_t mostShades = 0;
        for (const auto& hue : shadesOfHue)
            mostShades = std::max(mostShades, hue.second.size());
        EXPECT_GE(shadesOfHue.size(), 2u) << "hues on the screen";
        EXPECT_GE(mostShades, 8u) << "shades of one hue: a disc brightens ring by ring";
    });
}

class PlanetsGdi : public GdiCountingTest {};

// Once the pictures a run needs are made, a sphere away from the left and top edges is copied:
// many ticks create nothing at all (in this small window about half; drawn ring by ring, none
// would).
TEST_F(PlanetsGdi, SpheresAreCopiedOnceTheirPicturesAreMade)
{
    constexpr int kWarmUpTicks = 500;
    constexpr int kCountedTicks = 1000;
    int quietTicks = 0;
    RunPreviewSaver(640, 480, [&](HWND saver) {
        SeedRand15(kSceneSeed);
        SendTicks(saver, kWarmUpTicks);
        gdi_count::TakeTally();
        for (int tick = 0; tick < kCountedTicks; ++tick) {
            SendTicks(saver, 1);
            quietTicks += gdi_count::TakeTally().CreatedTotal() == 0;
        }
        EXPECT_EQ(gdi_count::LiveObjects(GdiKind::Bitmap), 2) << "the pictures and their masks";
    });
    EXPECT_GE(quietTicks, kCountedTicks / 3);
    std::printf("%d of %d ticks created nothing\n", quietTicks, kCountedTicks);
    EXPECT_TRUE(gdi_count::LeftNothingBehind()) << "the pictures go with the window";
}

}  // namespace
