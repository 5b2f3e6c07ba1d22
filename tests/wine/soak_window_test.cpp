// Hours of running, fast, whichever saver is linked in: its window gets ticks sent straight
// to it, far faster than its timer gives them, with erases, paints and the other messages the
// shell meets mixed in, full screen and as a preview. Device contexts, objects of every kind,
// the process's heaps and the effect's blocks of memory must be exactly as they were: any
// growth is a leak. The same saver in windows of odd sizes, and in a window whose size changes
// while it runs, must neither crash nor hang; its blocks of memory end at a page that faults
// (guarded_blocks.h), so a read or write past them stops the test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "gdi_count.h"
#include "guarded_blocks.h"
#include "heap_use.h"
#include "shell.h"
#include "saver_run.h"

namespace {

// Ticks of a soak: SAVER_SOAK_TICKS from the environment (tools/soak-ticks gives 100,000), or as
// many as the whole test run affords: a tick of a busy scene costs Wine about a millisecond.
int SoakTicks()
{
    const char* ticks = getenv("SAVER_SOAK_TICKS");
    return ticks && atoi(ticks) > 0 ? atoi(ticks) : 5000;
}

// The windows a full-screen effect must run in: SAVER_MONITORS from the environment, which the
// test runner gives where it runs the soak on several monitors, or 1.
int FullScreenEffectWindows()
{
    const char* monitors = getenv("SAVER_MONITORS");
    return monitors && atoi(monitors) > 0 ? atoi(monitors) : 1;
}

// A first round makes whatever the platform and the effect make once, on first use.
constexpr int kWarmUpTicks = 1000;
// Ticks between one erase and paint and the next, and between rounds of the other messages;
// odd, so that they fall at every point of a pass or a cycle.
constexpr int kTicksPerRepaint = 997;
constexpr int kTicksPerRound = 101;

struct ShellMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool closesFullScreen;  // input that ends a full-screen saver: sent to a preview only
};

const char kTitle[] = "Screen Saver";
HELPINFO help = {sizeof help, HELPINFO_WINDOW, 0, nullptr, 0, {10, 10}};

// Cursor, pointer, keys and buttons that do not wake the saver, its swallowed system commands,
// activation, a title, help and a context menu; and for a preview the input that would end a
// full-screen saver. The pointer stays where the window noted it, so full screen the mouse
// message does not close.
const ShellMessage kShellMessages[] = {
    {WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), false},
    {WM_MOUSEMOVE, 0, MAKELPARAM(5, 5), false},
    {WM_KEYUP, 'A', 0, false},
    {WM_CHAR, 'a', 0, false},
    {WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0, false},
    {WM_LBUTTONDBLCLK, MK_LBUTTON, 0, false},
    {WM_SYSCOMMAND, SC_SCREENSAVE, 0, false},
    {WM_SYSCOMMAND, SC_NEXTWINDOW, 0, false},
    {WM_ACTIVATEAPP, TRUE, 0, false},
    {WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kTitle), false},
    {WM_HELP, 0, reinterpret_cast<LPARAM>(&help), false},
    {WM_CONTEXTMENU, 0, MAKELPARAM(10, 10), false},
    {WM_KEYDOWN, 'A', 0, true},
    {WM_LBUTTONDOWN, MK_LBUTTON, 0, true},
    {WM_ACTIVATEAPP, FALSE, 0, true},
};

bool IsPreview(HWND saver)
{
    return (GetWindowLongA(saver, GWL_STYLE) & WS_CHILD) != 0;
}

// Ticks as the timer gives them, with the window's other life mixed in: to each window the
// effect runs in (each pane full screen on several monitors), and the shell's messages to the
// saver window too where that is another.
void RunMixed(HWND saver, int ticks)
{
    const bool preview = IsPreview(saver);
    HWND effectWindows[kMaxPanes];
    const int count = EffectWindowsOf(saver, effectWindows);
    for (int tick = 1; tick <= ticks; ++tick) {
        for (int i = 0; i < count; ++i)
            SendMessageA(effectWindows[i], WM_TIMER, 200, 0);
        if (tick % kTicksPerRepaint == 0)
            RedrawWindow(saver, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        if (tick % kTicksPerRound == 0) {
            for (const ShellMessage& message : kShellMessages) {
                if (preview || !message.closesFullScreen) {
                    SendMessageA(saver, message.message, message.wParam, message.lParam);
                    for (int i = 0; i < count; ++i) {
                        if (effectWindows[i] != saver)
                            SendMessageA(effectWindows[i], message.message, message.wParam, message.lParam);
                    }
                }
            }
            // What the messages posted (help for a preview's settings page) goes as it would.
            MSG posted;
            while (PeekMessageA(&posted, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&posted);
        }
    }
}

// Device contexts and objects of each kind alive now, as the counting stand-ins saw them.
struct GdiCensus {
    int dcs;
    int objects[kGdiKindCount];
};

GdiCensus TakeCensus()
{
    GdiCensus census = {gdi_count::LiveDCs(), {}};
    for (int kind = 0; kind < kGdiKindCount; ++kind)
        census.objects[kind] = gdi_count::LiveObjects(static_cast<GdiKind>(kind));
    return census;
}

::testing::AssertionResult SameCensus(const GdiCensus& after, const GdiCensus& before)
{
    static const char* const kNames[kGdiKindCount] = {"pens", "brushes", "bitmaps", "regions", "fonts", "palettes"};
    bool same = after.dcs == before.dcs;
    std::string text = "before -> after: DCs " + std::to_string(before.dcs) + " -> " + std::to_string(after.dcs);
    for (int kind = 0; kind < kGdiKindCount; ++kind) {
        same = same && after.objects[kind] == before.objects[kind];
        text += std::string(", ") + kNames[kind] + " " + std::to_string(before.objects[kind]) + " -> " +
                std::to_string(after.objects[kind]);
    }
    return same ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << text;
}

using SaverRun = int (*)(const SaverBody& body);

int RunPreview(const SaverBody& body)
{
    return RunPreviewSaver(152, 112, body);
}

struct SoakCase {
    const char* name;
    SaverRun run;
};

// What the process holds before a window's life, to hold it against after: the window's whole
// life must give back everything it took. A first whole life comes before it, so that what a
// process makes once for its first window and its first drawing is made before anything is
// measured.
struct BeforeTheWindow {
    HeapUse heaps;
    int blocks;
};

BeforeTheWindow WarmUpAndMeasure(SaverRun run)
{
    gdi_count::Install();
    run([](HWND saver) { RunMixed(saver, kWarmUpTicks); });
    gdi_count::Reset();
    return {MeasureHeaps(), LiveGuardedBlocks()};
}

void ExpectAllGivenBack(const BeforeTheWindow& before)
{
    const ::testing::AssertionResult leftNothing = gdi_count::LeftNothingBehind();
    // The counters' own records of the window's DC go too, as they had gone before the window.
    gdi_count::Reset();
    EXPECT_TRUE(leftNothing) << "the window's whole life";
    EXPECT_EQ(MeasureHeaps(), before.heaps) << "heaps after and before the window's whole life";
    EXPECT_EQ(LiveGuardedBlocks(), before.blocks) << "the effect's blocks of memory after the window's life";
}

class SaverSoak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(SaverSoak, LeavesDcsObjectsAndHeapsAsTheyWere)
{
    const SaverRun run = GetParam().run;
    const BeforeTheWindow before = WarmUpAndMeasure(run);
    const int soakTicks = SoakTicks();
    const auto start = std::chrono::steady_clock::now();
    int blocksBeforeSoak = 0, blocksAfterSoak = 0;
    HeapUse beforeSoak, afterSoak;
    GdiCensus censusBefore = {}, censusAfter = {};
    run([&](HWND saver) {
        HWND effectWindows[kMaxPanes];
        if (!IsPreview(saver)) {
            EXPECT_EQ(EffectWindowsOf(saver, effectWindows), FullScreenEffectWindows()) << "windows the effect runs in";
        }
        RunMixed(saver, kWarmUpTicks);
        censusBefore = TakeCensus();
        beforeSoak = MeasureHeaps();
        blocksBeforeSoak = LiveGuardedBlocks();
        RunMixed(saver, soakTicks);
        blocksAfterSoak = LiveGuardedBlocks();
        afterSoak = MeasureHeaps();
        censusAfter = TakeCensus();
        // The window goes in the middle of a pass or a cycle, not at its end.
        RunMixed(saver, kTicksPerRound / 2);
    });
    ExpectAllGivenBack(before);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_TRUE(SameCensus(censusAfter, censusBefore)) << "over " << soakTicks << " ticks";
    EXPECT_EQ(afterSoak, beforeSoak) << "heaps after and before " << soakTicks << " ticks";
    EXPECT_EQ(blocksAfterSoak, blocksBeforeSoak) << "the effect's blocks of memory after and before the soak";
    printf("%s: %d ticks in %.1f s; heaps %llu bytes in %llu blocks\n", GetParam().name, soakTicks, seconds,
           afterSoak.bytes, afterSoak.blocks);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SaverSoak,
                         ::testing::Values(SoakCase{"Preview", RunPreview}, SoakCase{"FullScreen", RunFullScreenSaver}),
                         [](const ::testing::TestParamInfo<SoakCase>& info) { return info.param.name; });

// Preview areas of one pixel, of fewer rows or columns than a tile, a band or a trail line, and
// just below, at and above the spot's 100 pixels; long enough for whole passes and turns and
// for the shrink to end.
const SIZE kOddSizes[] = {{1, 1}, {2, 2}, {7, 3}, {99, 99}, {100, 100}, {101, 77}};
constexpr int kOddSizeTicks = 600;

TEST(SaverOddSizes, RunWithoutAFaultAndLeaveNothingBehind)
{
    gdi_count::Install();
    for (const SIZE& size : kOddSizes) {
        gdi_count::Reset();
        RunPreviewSaver(size.cx, size.cy, [&](HWND saver) {
            RECT client;
            GetClientRect(saver, &client);
            EXPECT_EQ(client.right, size.cx);
            EXPECT_EQ(client.bottom, size.cy);
            RunMixed(saver, kOddSizeTicks);
            EXPECT_TRUE(IsWindow(saver));
        });
        EXPECT_TRUE(gdi_count::LeftNothingBehind()) << size.cx << " x " << size.cy;
    }
}

// A settings page whose preview area the user can resize moves the saver's window with it, and
// a full-screen window changes size with the display mode: larger than at its creation, one
// pixel, none, one pixel thin either way, and back. The first change comes a few ticks in, in
// the middle of a shrink, a turn, a still picture's build or a pass of the blur.
const SIZE kSizeChanges[] = {{620, 460}, {1, 1}, {0, 0}, {7, 300}, {500, 3}, {152, 112}, {640, 480}};
constexpr int kTicksBeforeTheFirstChange = 5;
constexpr int kTicksAtEachSize = 150;

void ChangeSize(HWND saver, const SIZE& size)
{
    if (IsPreview(saver))
        MoveWindow(GetParent(saver), 0, 0, size.cx, size.cy, TRUE);
    MoveWindow(saver, 0, 0, size.cx, size.cy, TRUE);
    // The repaint the message loop would deliver before the next tick.
    UpdateWindow(saver);
}

class SaverSizeChanges : public ::testing::TestWithParam<SoakCase> {};

TEST_P(SaverSizeChanges, KeepTheSaverRunningInsideItsMemoryAndLeaveNothingBehind)
{
    const SaverRun run = GetParam().run;
    const BeforeTheWindow before = WarmUpAndMeasure(run);
    run([&](HWND saver) {
        RunMixed(saver, kTicksBeforeTheFirstChange);
        for (const SIZE& size : kSizeChanges) {
            ChangeSize(saver, size);
            RECT client;
            GetClientRect(saver, &client);
            EXPECT_EQ(client.right, size.cx);
            EXPECT_EQ(client.bottom, size.cy);
            RunMixed(saver, kTicksAtEachSize);
            ASSERT_TRUE(IsWindow(saver)) << "after " << size.cx << " x " << size.cy;
        }
    });
    ExpectAllGivenBack(before);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SaverSizeChanges,
                         ::testing::Values(SoakCase{"Preview", RunPreview}, SoakCase{"FullScreen", RunFullScreenSaver}),
                         [](const ::testing::TestParamInfo<SoakCase>& info) { return info.param.name; });

}  // namespace
