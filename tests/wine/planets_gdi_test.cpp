// Planets in its window: a pen and a brush per shading ring, and on the screen shaded discs.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "random.h"
#include "saver_run.h"
#include "scene_test.h"
#include "window_picture.h"

namespace {

// A drawn planet takes 16 pens and 16 brushes for its rings; every planet that moves or
// vanishes takes one black pen to erase it.
::testing::AssertionResult PlanetTick(const GdiTally& tick)
{
    int pens = tick.Created(GdiKind::Pen);
    int brushes = tick.Created(GdiKind::Brush);
    int erasePens = pens - brushes;
    if (brushes % 16 != 0 || erasePens < brushes / 16 || erasePens > 6)
        return ::testing::AssertionFailure() << pens << " pens and " << brushes
                                             << " brushes are not 16 of each per drawn planet plus an erase pen"
                                                " per planet";
    return ::testing::AssertionSuccess();
}

}  // namespace

// At most six planets, each with 16 ring pens, 16 ring brushes and an erase pen.
const SceneLimits kScene = {6 * (16 + 1), 6 * 16, 6 * (16 * 2 + 1), PlanetTick};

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

}  // namespace
