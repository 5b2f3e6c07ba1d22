// Railpane in its window: brushes only, and on the screen white discs that pass to the right.
#include <gtest/gtest.h>

#include <vector>

#include "random.h"
#include "saver_run.h"
#include "scene_test.h"
#include "window_picture.h"

// Per live item an erase brush and a disc brush; no pen ever.
const SceneLimits kScene = {0, 2 * 200, 120, nullptr};

namespace {

// The white pixels of the picture in 4-connected groups.
std::vector<std::vector<POINT>> WhiteShapes(const Picture& picture)
{
    std::vector<bool> taken(picture.pixels.size());
    std::vector<std::vector<POINT>> shapes;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y) != 0xFFFFFF || taken[y * picture.width + x])
                continue;
            std::vector<POINT> shape;
            std::vector<POINT> open = {{x, y}};
            taken[y * picture.width + x] = true;
            while (!open.empty()) {
                POINT p = open.back();
                open.pop_back();
                shape.push_back(p);
                const POINT next[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
                for (const POINT& n : next) {
                    if (picture.Inside(n.x, n.y) && picture.At(n.x, n.y) == 0xFFFFFF && !taken[n.y * picture.width + n.x]) {
                        taken[n.y * picture.width + n.x] = true;
                        open.push_back(n);
                    }
                }
            }
            shapes.push_back(shape);
        }
    }
    return shapes;
}

TEST(RailpanePreview, ShowsWhiteDiscsMovingRightByTheirSize)
{
    RunPreviewSaver(152, 112, [](HWND saver) {
        SeedRand15(kSceneSeed);
        SendTicks(saver, 40);
        Picture before = CaptureClient(saver);
        SendTicks(saver, 1);
        Picture after = CaptureClient(saver);

        for (const Picture* picture : {&before, &after}) {
            for (const auto& colour : picture->ColourCounts())
                EXPECT_TRUE(colour.first == 0x000000 || colour.first == 0xFFFFFF)
                    << std::hex << colour.first << " on " << std::dec << colour.second << " pixels";
        }

        // A disc of radius r, outlined by the black default pen, shows a white square-bounded
        // inside 2r - 1 pixels across and moves 4r pixels a step: 2 * (width + 1).
        int discs = 0;
        int moved = 0;
        for (const auto& shape : WhiteShapes(before)) {
            RECT box = {before.width, before.height, -1, -1};
            for (const POINT& p : shape) {
                box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                       std::max(box.bottom, p.y)};
            }
            int width = box.right - box.left + 1;
            bool whole = box.left > 0 && box.top > 0 && box.right < before.width - 1 &&
                         box.bottom < before.height - 1 && width == box.bottom - box.top + 1;
            if (!whole)
                continue;
            ++discs;
            int shift = 2 * (width + 1);
            bool found = true;
            for (const POINT& p : shape) {
                if (p.x + shift < after.width)
                    found = found && after.At(p.x + shift, p.y) == 0xFFFFFF;
            }
            moved += found;
        }
        EXPECT_GE(discs, 5) << "whole discs on the screen";
        // A later item's erase disc may cut into one that has moved.
        EXPECT_GE(moved * 10, discs * 9) << moved << " of " << discs << " discs moved right by 4 per pixel of radius";
    });
}

}  // namespace
