// What every desktop transform owes the shell and the screen, whichever is linked in: the
// window shows the desktop's corner until the whole picture is made, then exactly the picture;
// each tick gives back every DC and object it takes, also when the window goes in the middle
// of a picture; the memory it takes comes back; and without memory for its pictures it shows
// the desktop and still closes on input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdi_count.h"
#include "import_patch.h"
#include "saver_run.h"
#include "transform_test.h"
#include "window_picture.h"

namespace {

// A preview neither of whose sides is a multiple of 8.
constexpr int kWidth = 150;
constexpr int kHeight = 107;

int TicksPerPicture(int height)
{
    const int rows = kTransform.rowsPerTick;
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
            after.pixels[x + before.width * y] = Swapped(kTransform.shown(view, x, y));
    return after;
}

Picture DesktopCorner(int width, int height)
{
    HWND desktop = GetDesktopWindow();
    HDC desktopDC = GetDC(desktop);
    Picture corner = CaptureDC(desktopDC, width, height);
    ReleaseDC(desktop, desktopDC);
    return corner;
}

::testing::AssertionResult SamePicture(const Picture& shown, const Picture& expected)
{
    if (shown.width != expected.width || shown.height != expected.height)
        return ::testing::AssertionFailure() << "a picture of " << shown.width << "x" << shown.height;
    int wrong = 0;
    std::string first;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            if (shown.At(x, y) != expected.At(x, y) && ++wrong <= 3) {
                char line[96];
                snprintf(line, sizeof line, " (%d, %d) shows %06x, not %06x;", x, y, shown.At(x, y), expected.At(x, y));
                first += line;
            }
        }
    if (wrong)
        return ::testing::AssertionFailure() << wrong << " pixels differ:" << first;
    return ::testing::AssertionSuccess();
}

bool SomeColours(const Picture& picture)
{
    return picture.ColourCounts().size() > 20;
}

TEST(TransformPreview, ShowsTheDesktopCornerUntilTheWholePictureIsMade)
{
    const Picture desktop = DesktopCorner(kWidth, kHeight);
    ASSERT_TRUE(SomeColours(desktop)) << "the desktop has no picture of its own to transform";
    RunPreviewSaver(kWidth, kHeight, [&](HWND saver) {
        UpdateWindow(saver);
        ASSERT_TRUE(SamePicture(CaptureClient(saver), desktop)) << "before the first tick";
        Picture expected = desktop;
        for (int picture = 1; picture <= (kTransform.endless ? 2 : 1); ++picture) {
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
TEST(TransformPreview, ItsTimerMakesThePicture)
{
    const Picture desktop = DesktopCorner(kWidth, kHeight);
    RunPreviewSaver(kWidth, kHeight, [&](HWND saver) {
        const Picture expected = Transformed(desktop);
        // At 10 ms a tick at the fastest; give a loaded machine ten times that.
        ASSERT_TRUE(SamePicture(RunUntilChanged(saver, desktop, TicksPerPicture(kHeight) * 100), expected));
        Sleep(50);
        EXPECT_EQ(KillTimer(saver, 200) != FALSE, kTransform.endless) << "whether timer 200 still runs";
    });
}

class TransformGdi : public GdiCountingTest {};

// Long enough for many whole pictures, the end of each with its copy to the window.
constexpr int kLongRunTicks = 5000;

TEST_F(TransformGdi, EveryTickGivesBackWhatItTakes)
{
    RunPreviewSaver(kWidth, kHeight, [&](HWND saver) {
        gdi_count::TakeTally();
        for (int tick = 1; tick <= kLongRunTicks; ++tick) {
            SendTicks(saver, 1);
            const GdiTally counted = gdi_count::TakeTally();
            if (counted.dcsObtained != counted.dcsReleased || gdi_count::LiveDCs() != 0 ||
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
    RunPreviewSaver(kWidth, kHeight, [](HWND saver) { SendTicks(saver, TicksPerPicture(kHeight) / 2); });
    EXPECT_TRUE(gdi_count::LeftNothingBehind());
}

// --- memory --------------------------------------------------------------------------------

int blocksAllocated;
int blocksFreed;
decltype(&GlobalAlloc) realGlobalAlloc;
decltype(&GlobalFree) realGlobalFree;

HGLOBAL WINAPI CountingGlobalAlloc(UINT flags, SIZE_T bytes)
{
    HGLOBAL memory = realGlobalAlloc(flags, bytes);
    if (memory)
        ++blocksAllocated;
    return memory;
}

HGLOBAL WINAPI CountingGlobalFree(HGLOBAL memory)
{
    ++blocksFreed;
    return realGlobalFree(memory);
}

HGLOBAL WINAPI RefusingGlobalAlloc(UINT, SIZE_T)
{
    return nullptr;
}

// Points the program's import of NAME at a stand-in while it lives.
class ImportPatch {
public:
    ImportPatch(const char* name, void* standIn) : name(name), original(ReplaceImport(name, standIn)) {}
    ~ImportPatch() { ReplaceImport(name, original); }
    template <typename Function>
    Function Original() const
    {
        return reinterpret_cast<Function>(original);
    }

private:
    const char* name;
    void* original;
};

TEST(TransformMemory, EveryBlockComesBackWhenTheWindowGoes)
{
    blocksAllocated = blocksFreed = 0;
    {
        ImportPatch alloc("GlobalAlloc", reinterpret_cast<void*>(CountingGlobalAlloc));
        ImportPatch free("GlobalFree", reinterpret_cast<void*>(CountingGlobalFree));
        realGlobalAlloc = alloc.Original<decltype(&GlobalAlloc)>();
        realGlobalFree = free.Original<decltype(&GlobalFree)>();
        RunPreviewSaver(kWidth, kHeight, [](HWND saver) { SendTicks(saver, TicksPerPicture(kHeight) + 3); });
    }
    EXPECT_GT(blocksAllocated, 0);
    EXPECT_EQ(blocksFreed, blocksAllocated);
}

// Full screen, where the platform gives no memory for the effect's pictures: ticks do no
// harm, the desktop stays on the screen, and a key still closes the saver.
TEST(TransformMemory, WithoutMemoryItShowsTheDesktopAndStillClosesOnInput)
{
    const Picture desktop = DesktopCorner(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    ImportPatch refusal("GlobalAlloc", reinterpret_cast<void*>(RefusingGlobalAlloc));
    RunFullScreenSaver([&](HWND saver) {
        SendTicks(saver, 2 * TicksPerPicture(desktop.height));
        RedrawWindow(saver, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_TRUE(SamePicture(CaptureClient(saver), desktop));
        SendMessageA(saver, WM_KEYDOWN, 'A', 0);
        MSG close;
        EXPECT_TRUE(PeekMessageA(&close, saver, WM_CLOSE, WM_CLOSE, PM_REMOVE)) << "a key did not close it";
    });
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
