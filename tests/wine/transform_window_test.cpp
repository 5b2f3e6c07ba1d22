// What every desktop transform owes the shell, whichever is linked in: each tick gives back
// every DC and object it takes, also when the window goes in the middle of its work; the
// memory it takes comes back; and without memory for its pictures its ticks do no harm and
// input still closes the saver.
#include <gtest/gtest.h>

#include "gdi_count.h"
#include "guarded_blocks.h"
#include "saver_run.h"
#include "window_picture.h"

namespace {

// A preview neither of whose sides is a multiple of 8.
constexpr int kWidth = 150;
constexpr int kHeight = 107;

// Past the middle of a still picture, or well into a motion.
constexpr int kSomeTicks = 60;

class TransformGdi : public GdiCountingTest {};

// Long enough for many whole pictures, the end of each with its copy to the window, and for
// motions to turn at every edge.
constexpr int kLongRunTicks = 5000;

// A transform may hold a DC of its own from its first paint to its end, never more.
TEST_F(TransformGdi, EveryTickGivesBackWhatItTakes)
{
    RunPreviewSaver(kWidth, kHeight, [&](HWND saver) {
        UpdateWindow(saver);
        gdi_count::TakeTally();
        const int held = gdi_count::LiveDCs();
        for (int tick = 1; tick <= kLongRunTicks; ++tick) {
            SendTicks(saver, 1);
            const GdiTally counted = gdi_count::TakeTally();
            if (counted.dcsObtained != counted.dcsReleased || gdi_count::LiveDCs() != held ||
                counted.deleted != counted.CreatedTotal() || !gdi_count::Faults().empty()) {
                ADD_FAILURE() << "tick " << tick << ": " << counted.dcsObtained << " DCs taken, "
                              << counted.dcsReleased << " given back, " << gdi_count::LiveDCs() << " held; "
                              << counted.CreatedTotal() << " objects made, " << counted.deleted << " deleted"
                              << gdi_count::LeftNothingBehind().message();
                return;
            }
        }
    });
    EXPECT_TRUE(gdi_count::LeftNothingBehind());
}

TEST_F(TransformGdi, AWindowDestroyedInTheMiddleOfAPictureLeavesNothingBehind)
{
    RunPreviewSaver(kWidth, kHeight, [](HWND saver) { SendTicks(saver, kSomeTicks); });
    EXPECT_TRUE(gdi_count::LeftNothingBehind());
}

// --- memory --------------------------------------------------------------------------------

TEST(TransformMemory, EveryBlockComesBackWhenTheWindowGoes)
{
    const int liveBefore = LiveGuardedBlocks();
    RunPreviewSaver(kWidth, kHeight, [](HWND saver) { SendTicks(saver, kSomeTicks); });
    EXPECT_EQ(LiveGuardedBlocks(), liveBefore);
}

// Full screen, where the platform gives no memory for the effect's pictures: ticks do no
// harm, and a key still closes the saver.
TEST(TransformMemory, WithoutMemoryTicksDoNoHarmAndAKeyStillCloses)
{
    RefuseGuardedBlocks(true);
    RunFullScreenSaver([&](HWND saver) {
        SendTicks(saver, 300);
        RedrawWindow(saver, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        SendMessageA(saver, WM_KEYDOWN, 'A', 0);
        MSG close;
        EXPECT_TRUE(PeekMessageA(&close, saver, WM_CLOSE, WM_CLOSE, PM_REMOVE)) << "a key did not close it";
    });
    RefuseGuardedBlocks(false);
}

// Preview areas without rows or columns, as a settings page might give: ticks and repaints do
// no harm and leave nothing behind.
TEST(TransformWindow, AWindowWithoutRowsOrColumnsComesToNoHarm)
{
    gdi_count::Install();
    for (const SIZE& size : {SIZE{kWidth, 0}, SIZE{0, kHeight}, SIZE{0, 0}}) {
        gdi_count::Reset();
        RunPreviewSaver(size.cx, size.cy, [](HWND saver) {
            SendTicks(saver, 50);
            RedrawWindow(saver, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            EXPECT_TRUE(IsWindow(saver));
        });
        EXPECT_TRUE(gdi_count::LeftNothingBehind()) << size.cx << " x " << size.cy;
    }
}

// A preview area larger than a 32-bit program can hold the pictures of.
TEST(TransformMemory, AWindowTooLargeForItsPicturesLeavesNothingBehind)
{
    gdi_count::Install();
    gdi_count::Reset();
    RunPreviewSaver(30000, 30000, [](HWND saver) {
        RECT client;
        GetClientRect(saver, &client);
        EXPECT_EQ(client.right, 30000);
        SendTicks(saver, 50);
        EXPECT_TRUE(IsWindow(saver));
    });
    EXPECT_TRUE(gdi_count::LeftNothingBehind());
}

}  // namespace
