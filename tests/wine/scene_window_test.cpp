// What every drawn scene owes the shell and the screen, whichever scene is linked in: each
// tick gives back every DC and object it takes, the window starts black, the timer goes with
// the window, and a preview stays up whatever input it gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gdi_count.h"
#include "import_patch.h"
#include "random.h"
#include "saver_run.h"
#include "scene_test.h"
#include "window_picture.h"

namespace {

constexpr int kLongRunTicks = 2000;

// After a tick: no DC held, no misuse, and no object alive but the bitmaps the scene keeps.
::testing::AssertionResult KeepsOnlyItsBitmaps()
{
    const int bitmaps = gdi_count::LiveObjects(GdiKind::Bitmap);
    if (gdi_count::LiveDCs() == 0 && gdi_count::Faults().empty() && gdi_count::LiveObjects() == bitmaps &&
        bitmaps <= kScene.keptBitmaps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "beyond the " << kScene.keptBitmaps << " bitmaps the scene keeps, "
                                         << gdi_count::LeftNothingBehind().message();
}

// Everything one tick of the scene may do with GDI, or the first thing it did wrong.
::testing::AssertionResult TickKeepsTheRules(const GdiTally& tick)
{
    // The window's DC, and where the scene keeps pictures the memory DCs it makes and copies
    // them in: every one given back within the tick.
    const bool onePair = tick.dcsObtained == 1 && tick.dcsReleased == 1;
    const bool pairs = tick.dcsObtained >= 1 && tick.dcsObtained == tick.dcsReleased;
    if (kScene.keptBitmaps == 0 ? !onePair : !pairs)
        return ::testing::AssertionFailure() << tick.dcsObtained << " DCs obtained and " << tick.dcsReleased
                                             << " released, not one GetDC/ReleaseDC pair"
                                             << (kScene.keptBitmaps ? " and memory DCs given back" : "");
    ::testing::AssertionResult leftovers = KeepsOnlyItsBitmaps();
    if (!leftovers)
        return leftovers;
    int pens = tick.Created(GdiKind::Pen);
    int brushes = tick.Created(GdiKind::Brush);
    if (tick.deleted != pens + brushes)
        return ::testing::AssertionFailure() << pens + brushes << " pens and brushes created, " << tick.deleted
                                             << " objects deleted";
    if (pens > kScene.pensPerTick || brushes > kScene.brushesPerTick)
        return ::testing::AssertionFailure() << pens << " pens and " << brushes << " brushes created, at most "
                                             << kScene.pensPerTick << " and " << kScene.brushesPerTick;
    if (pens + brushes + tick.Created(GdiKind::Bitmap) != tick.CreatedTotal())
        return ::testing::AssertionFailure() << "objects other than pens, brushes and kept bitmaps created";
    return kScene.tickRule ? kScene.tickRule(tick) : ::testing::AssertionSuccess();
}

class SceneGdi : public GdiCountingTest {};

TEST_F(SceneGdi, EveryTickGivesBackWhatItTakes)
{
    int busiest = 0;
    RunPreviewSaver(640, 480, [&](HWND saver) {
        // What window creation and the first paint did is judged with the whole run below.
        gdi_count::TakeTally();
        SeedRand15(kSceneSeed);
        for (int tick = 1; tick <= kLongRunTicks; ++tick) {
            SendTicks(saver, 1);
            GdiTally counted = gdi_count::TakeTally();
            ::testing::AssertionResult kept = TickKeepsTheRules(counted);
            if (!kept) {
                ADD_FAILURE() << "tick " << tick << ": " << kept.message();
                return;
            }
            busiest = std::max(busiest, counted.CreatedTotal());
        }
    });
    if (!HasFailure()) {
        EXPECT_GE(busiest, kScene.busiestTickCreates) << "the run never got busy";
    }
    // The whole life of the window, creation and destruction included.
    EXPECT_TRUE(gdi_count::LeftNothingBehind());
}

TEST(SceneWindow, StartsBlack)
{
    RunPreviewSaver(152, 112, [](HWND saver) {
        UpdateWindow(saver);
        Picture picture = CaptureClient(saver);
        ASSERT_EQ(picture.width, 152);
        ASSERT_EQ(picture.height, 112);
        auto colours = picture.ColourCounts();
        EXPECT_EQ(colours.size(), 1u);
        EXPECT_EQ(colours[0x000000], 152 * 112);
    });
}

// Peeks for up to MILLISECONDS at the ticks the window's own timer sends it; true once one
// with id 200 comes, and that one is taken from the queue.
bool TimerTicks(HWND saver, int milliseconds)
{
    DWORD start = GetTickCount();
    MSG message;
    do {
        while (PeekMessageA(&message, saver, WM_TIMER, WM_TIMER, PM_REMOVE)) {
            if (message.wParam == 200)
                return true;
        }
        Sleep(5);
    } while (GetTickCount() - start < static_cast<DWORD>(milliseconds));
    return false;
}

TEST(SceneWindow, DestroyStopsTimer200)
{
    RunPreviewSaver(152, 112, [](HWND saver) {
        ASSERT_TRUE(TimerTicks(saver, 1000)) << "timer 200 never ticked";
        // The window stays, so only the effect's own KillTimer can stop the ticks.
        SendMessageA(saver, WM_DESTROY, 0, 0);
        EXPECT_FALSE(TimerTicks(saver, 300)) << "timer 200 still ticks after WM_DESTROY";
        EXPECT_FALSE(KillTimer(saver, 200)) << "timer 200 was still there";
    });
}

// The clock as GetSystemTime gives it to the effect, set by the test.
SYSTEMTIME clockShows;

void WINAPI SetClock(SYSTEMTIME* now)
{
    *now = clockShows;
}

// Runs BODY in a preview of the scene started while the clock shows NOW.
void StartSceneAt(const SYSTEMTIME& now, const SaverBody& body)
{
    clockShows = now;
    void* realClock = ReplaceImport("GetSystemTime", reinterpret_cast<void*>(&SetClock));
    ASSERT_NE(realClock, nullptr) << "the scene does not ask GetSystemTime";
    RunPreviewSaver(152, 112, body);
    ReplaceImport("GetSystemTime", realClock);
}

// What the scene shows after its first 300 ticks, started while the clock shows NOW.
Picture FirstTicksFrom(const SYSTEMTIME& now)
{
    Picture shown;
    StartSceneAt(now, [&](HWND saver) {
        for (int tick = 0; tick < 300; ++tick)
            SendMessageA(saver, WM_TIMER, 200, 0);
        shown = CaptureClient(saver);
    });
    return shown;
}

// Each start seeds the random source from the clock, in whole seconds since 1 January 1970
// (UTC): two starts a second apart show two animations, two within one second the same one.
TEST(SceneWindow, EachStartSeedsTheRandomSourceFromTheClock)
{
    const SYSTEMTIME now = {2026, 12, 0, 13, 20, 15, 30, 0};
    const uint32_t kSecondsSince1970 = 1797192930;
    StartSceneAt(now, [&](HWND) {
        const int afterTheStart = Rand15();
        SeedRand15(kSecondsSince1970);
        EXPECT_EQ(afterTheStart, Rand15()) << "not seeded with the clock's seconds since 1970";
    });

    SYSTEMTIME laterThatSecond = now;
    laterThatSecond.wMilliseconds = 999;
    SYSTEMTIME nextSecond = now;
    nextSecond.wSecond = 31;
    const Picture first = FirstTicksFrom(now);
    EXPECT_TRUE(first.pixels == FirstTicksFrom(laterThatSecond).pixels) << "two starts within one second differ";
    EXPECT_FALSE(first.pixels == FirstTicksFrom(nextSecond).pixels) << "two starts a second apart show the same";
}

struct InputCase {
    const char* name;
    UINT message;
    WPARAM wParam;
};

const InputCase kInputs[] = {
    {"key", WM_KEYDOWN, 'A'},
    {"Alt key", WM_SYSKEYDOWN, VK_MENU},
    {"mouse move", WM_MOUSEMOVE, 0},
    {"left button", WM_LBUTTONDOWN, MK_LBUTTON},
    {"right button", WM_RBUTTONDOWN, MK_RBUTTON},
    {"middle button", WM_MBUTTONDOWN, MK_MBUTTON},
    {"activation lost", WM_ACTIVATEAPP, FALSE},
};

TEST(SceneWindow, PreviewOutlivesInput)
{
    RunPreviewSaver(152, 112, [](HWND saver) {
        POINT start;
        GetCursorPos(&start);
        // Far from where the window noted the cursor: full screen this would close.
        SetCursorPos(start.x > 300 ? 10 : 600, start.y > 200 ? 10 : 400);
        for (const InputCase& input : kInputs) {
            SendMessageA(saver, input.message, input.wParam, MAKELPARAM(140, 100));
            MSG close;
            EXPECT_FALSE(PeekMessageA(&close, saver, WM_CLOSE, WM_CLOSE, PM_REMOVE)) << input.name << " closes";
            EXPECT_TRUE(IsWindow(saver)) << input.name;
        }
        SetCursorPos(start.x, start.y);
    });
}

}  // namespace
