// Scroll in its window: every tick shows the picture that lay under the window moved further
// down, every row intact, the rows that leave the bottom back at the top.
#include <gtest/gtest.h>

#include "saver_run.h"
#include "scroll_motion.h"
#include "window_picture.h"

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 37;

Picture MovedDown(const Picture& picture, int rows)
{
    Picture moved = picture;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            moved.pixels[x + picture.width * ((y + rows) % picture.height)] = picture.At(x, y);
    return moved;
}

// Past the second time the step falls back to 0.
TEST(ScrollPreview, EachTickShowsThePictureFurtherDownAndWrappedRound)
{
    const Picture picture = DesktopCorner(kWidth, kHeight);
    RunPreviewSaver(kWidth, kHeight, [&](HWND saver) {
        UpdateWindow(saver);
        ASSERT_TRUE(SamePicture(CaptureClient(saver), picture)) << "before the first tick";
        ScrollMotion motion = kScrollStart;
        for (int tick = 1; tick <= 2 * kHeight + 5; ++tick) {
            SendTicks(saver, 1);
            ASSERT_TRUE(SamePicture(CaptureClient(saver), MovedDown(picture, motion.offset)))
                << "tick " << tick << ", " << motion.offset << " rows down";
            motion = NextScroll(motion, kHeight);
        }
    });
}

}  // namespace
