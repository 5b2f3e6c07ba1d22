// Snow in its window: brushes only, and on the screen white flakes on black.
#include <gtest/gtest.h>

#include "random.h"
#include "saver_run.h"
#include "scene_test.h"
#include "window_picture.h"

// Per live flake an erase brush and a flake brush; no pen ever.
const SceneLimits kScene = {0, 2 * 100, 50, nullptr};

namespace {

TEST(SnowPreview, ShowsWhiteFlakesOnBlack)
{
    RunPreviewSaver(152, 112, [](HWND saver) {
        SeedRand15(kSceneSeed);
        SendTicks(saver, 300);
        auto colours = CaptureClient(saver).ColourCounts();
        EXPECT_GT(colours[0xFFFFFF], 0) << "no flake";
        for (const auto& colour : colours)
            EXPECT_TRUE(colour.first == 0x000000 || colour.first == 0xFFFFFF)
                << std::hex << colour.first << " on " << std::dec << colour.second << " pixels";
    });
}

}  // namespace
