// Rain in its window: pens only, and on the screen rings in the fading cyan of their level.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "random.h"
#include "saver_run.h"
#include "scene_test.h"
#include "window_picture.h"

// Per live drop an erase pen and a ring pen; the rings take the stock hollow brush.
const SceneLimits kScene = {2 * 100, 0, 40, nullptr};

namespace {

// The green and blue of the 16 rings a drop shows, radius 4 to 49.
const int kRingLevels[] = {234, 219, 204, 188, 173, 158, 142, 127, 112, 96, 81, 66, 51, 35, 20, 5};

TEST(RainPreview, ShowsRingsOfTheirLevelsOnBlack)
{
    RunPreviewSaver(152, 112, [](HWND saver) {
        SeedRand15(kSceneSeed);
        SendTicks(saver, 60);
        std::set<int> levelsSeen;
        for (const auto& colour : CaptureClient(saver).ColourCounts()) {
            if (colour.first == 0x000000)
                continue;
            int red = colour.first >> 16, green = colour.first >> 8 & 0xFF, blue = colour.first & 0xFF;
            bool ringColour = red == 0 && green == blue &&
                              std::count(std::begin(kRingLevels), std::end(kRingLevels), green) == 1;
            EXPECT_TRUE(ringColour) << std::hex << colour.first << " on " << std::dec << colour.second << " pixels";
            levelsSeen.insert(green);
        }
        // Drops of every age are on the screen at once, each ring in its own level.
        EXPECT_GE(levelsSeen.size(), 8u);
    });
}

}  // namespace
