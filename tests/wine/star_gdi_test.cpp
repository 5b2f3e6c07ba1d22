// Star in its window: pens only, and on the screen coloured crosses on black.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "random.h"
#include "saver_run.h"
#include "scene_test.h"
#include "window_picture.h"

// Per live sparkle an erase pen and a cross pen; no brush ever.
const SceneLimits kScene = {2 * 100, 0, 100, nullptr};

namespace {

// Each sparkle has a colour of its own: the pixels of one colour are one cross, a row and a
// column through its centre with arms of at most 4. Arms may be clipped at the window's edge or
// cut by a later sparkle's erase cross, but nothing lies off the two lines.
bool IsCross(const std::vector<POINT>& points, POINT* centre)
{
    for (const POINT& row : points) {
        for (const POINT& column : points) {
            bool onTheLines = true;
            for (const POINT& p : points) {
                bool onRow = p.y == row.y && std::abs(p.x - column.x) <= 4;
                bool onColumn = p.x == column.x && std::abs(p.y - row.y) <= 4;
                onTheLines = onTheLines && (onRow || onColumn);
            }
            if (onTheLines) {
                *centre = {column.x, row.y};
                return true;
            }
        }
    }
    return false;
}

TEST(StarPreview, ShowsColouredCrossesOnBlack)
{
    RunPreviewSaver(152, 112, [](HWND saver) {
        SeedRand15(kSceneSeed);
        SendTicks(saver, 20);
        Picture picture = CaptureClient(saver);
        std::map<uint32_t, std::vector<POINT>> byColour;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.At(x, y) != 0x000000)
                    byColour[picture.At(x, y)].push_back({x, y});
            }
        }
        int wholeCentres = 0;
        for (const auto& sparkle : byColour) {
            POINT c;
            ASSERT_TRUE(IsCross(sparkle.second, &c))
                << std::hex << sparkle.first << std::dec << " is not a cross: " << sparkle.second.size() << " pixels from "
                << sparkle.second[0].x << "," << sparkle.second[0].y;
            bool whole = picture.Inside(c.x - 1, c.y - 1) && picture.Inside(c.x + 1, c.y + 1) &&
                         picture.At(c.x - 1, c.y) == sparkle.first && picture.At(c.x + 1, c.y) == sparkle.first &&
                         picture.At(c.x, c.y - 1) == sparkle.first && picture.At(c.x, c.y + 1) == sparkle.first;
            wholeCentres += whole;
        }
        // About half of the 100 slots are lit after a few steps; most crosses are whole.
        EXPECT_GE(byColour.size(), 20u);
        EXPECT_GE(wholeCentres * 10, static_cast<int>(byColour.size()) * 8) << "crosses with a whole centre";
    });
}

}  // namespace
