// What every transform that makes whole pictures from the desktop owes the screen, whichever is
// linked in: the window shows the desktop's corner until the whole picture is made, then
// exactly the picture, made by the effect's own timer; without memory for its pictures it goes
// on showing the desktop.
#include <gtest/gtest.h>

#include <vector>

#include "guarded_blocks.h"
#include "saver_run.h"
#include "picture_test.h"
#include "window_picture.h"

namespace {

// A preview neither of whose sides is a multiple of 8.
constexpr int kWidth = 150;
constexpr int kHeight = 107;

int TicksPerPicture(int height)
{
    const int rows = kPictureTransform.rowsPerTick;
    return (height - 1 + rows - 1) / rows + 1;
}

// The swap between the screen's 0xRRGGBB and a COLORREF is its own inverse.
uint32_t Swapped(uint32_t colour)
{
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

// What the effect shows after working through BEFORE once.
Picture Transformed(const Picture& before)
{
    std::vector<uint32_t> colours(before.pixels.size());
    for (size_t i = 0; i < colours.size(); ++i)
        colours[i] = Swapped(before.pixels[i]);
    const PixelView view = {colours.data(), before.width, before.height};
    Picture after = before;
    for (int y = 0; y < before.height; ++y)
        for (int x = 0; x < before.width; ++x)
            after.pixels[x + before.width * y] = Swapped(kPictureTransform.shown(view, x, y));
    return after;
}

bool SomeColours(const Picture& picture)
{
    return picture.ColourCounts().size() > 20;
}

TEST(PicturePreview, ShowsTheDesktopCornerUntilTheWholePictureIsMade)
{
    const Picture desktop = DesktopCorner(kWidth, kHeight);
    ASSERT_TRUE(SomeColours(desktop)) << "the desktop has no picture of its own to transform";
    RunPreviewSaver(kWidth, kHeight, [&](HWND saver) {
        UpdateWindow(saver);
        ASSERT_TRUE(SamePicture(CaptureClient(saver), desktop)) << "before the first tick";
        Picture expected = desktop;
        for (int picture = 1; picture <= (kPictureTransform.endless ? 2 : 1); ++picture) {
            const Picture before = expected;
            expected = Transformed(before);
            const int ticks = TicksPerPicture(kHeight);
            for (int tick = 1; tick < ticks; ++tick) {
                SendTicks(saver, 1);
                ASSERT_TRUE(SamePicture(CaptureClient(saver), before)) << "picture " << picture << ", tick " << tick;
            }
            SendTicks(saver, 1);
            ASSERT_TRUE(SamePicture(CaptureClient(saver), expected)) << "picture " << picture << ", its last tick";
        }
    });
}

// Handles the saver window's messages for up to MILLISECONDS, or until the window differs
// from SHOWN; the window's picture then.
Picture RunUntilChanged(HWND saver, const Picture& shown, int milliseconds)
{
    const DWORD start = GetTickCount();
    Picture now = CaptureClient(saver);
    while (SamePicture(now, shown) && GetTickCount() - start < static_cast<DWORD>(milliseconds)) {
        MSG message;
        while (PeekMessageA(&message, saver, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        Sleep(5);
        now = CaptureClient(saver);
    }
    return now;
}

// The effect's own timer makes the picture, then stops unless pictures follow one another.
TEST(PicturePreview, ItsTimerMakesThePicture)
{
    const Picture desktop = DesktopCorner(kWidth, kHeight);
    RunPreviewSaver(kWidth, kHeight, [&](HWND saver) {
        const Picture expected = Transformed(desktop);
        // At 10 ms a tick at the fastest; give a loaded machine ten times that.
        ASSERT_TRUE(SamePicture(RunUntilChanged(saver, desktop, TicksPerPicture(kHeight) * 100), expected));
        Sleep(50);
        EXPECT_EQ(KillTimer(saver, 200) != FALSE, kPictureTransform.endless) << "whether timer 200 still runs";
    });
}

// Full screen, where the platform gives no memory for the effect's pictures: the desktop stays.
TEST(PictureMemory, WithoutMemoryTheDesktopStays)
{
    const Picture desktop = DesktopCorner(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    RefuseGuardedBlocks(true);
    RunFullScreenSaver([&](HWND saver) {
        SendTicks(saver, 2 * TicksPerPicture(desktop.height));
        RedrawWindow(saver, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_TRUE(SamePicture(CaptureClient(saver), desktop));
    });
    RefuseGuardedBlocks(false);
}

}  // namespace
