// Which messages the shell's window procedure lets through to the effect, and what it does
// with the ones it keeps back, in both modes and while closing. The effect here only records
// what reaches it and ends with DefaultSaverProc like every real one.
#include <gtest/gtest.h>
#include <windows.h>
#include <imm.h>

#include <string>
#include <vector>

#include "effect.h"
#include "saver_run.h"
#include "shell.h"

namespace {

struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::vector<Seen> seen;
// The input context the saver window has when its end reaches the effect.
HIMC contextAtDestroy;

// A message of the test's own that the effect answers itself: the shell must hand its
// answer back unchanged.
constexpr UINT kAnsweredByEffect = WM_APP + 1;
constexpr LRESULT kEffectAnswer = 0x5AFE;

}  // namespace

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    seen.push_back({message, wParam, lParam});
    if (message == WM_DESTROY) {
        contextAtDestroy = ImmGetContext(window);
        ImmReleaseContext(window, contextAtDestroy);
    }
    if (message == kAnsweredByEffect)
        return kEffectAnswer;
    return DefaultSaverProc(window, message, wParam, lParam);
}

namespace {

enum Mode { kFullScreen, kPreview };

constexpr LRESULT kAnyResult = -12345;

HELPINFO helpInfo = {sizeof(HELPINFO), HELPINFO_WINDOW, 0, nullptr, 0, {10, 20}};
const LPARAM kHelpInfo = reinterpret_cast<LPARAM>(&helpInfo);
const LPARAM kPoint = MAKELPARAM(30, 40);

struct Route {
    const char* name;
    Mode mode;
    BOOL closing;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool reachesEffect;
    LRESULT result;       // kAnyResult where the platform's default handling decides
    bool reachesParent;   // with the parent's handle as wParam and the same lParam
};

const Route kRoutes[] = {
    // Full screen the saver must neither start again nor let the task switcher through;
    // only these three whole values are kept back.
    {"SC_SCREENSAVE", kFullScreen, FALSE, WM_SYSCOMMAND, SC_SCREENSAVE, 0, false, 0, false},
    {"SC_NEXTWINDOW", kFullScreen, FALSE, WM_SYSCOMMAND, SC_NEXTWINDOW, 0, false, 0, false},
    {"SC_PREVWINDOW", kFullScreen, FALSE, WM_SYSCOMMAND, SC_PREVWINDOW, 0, false, 0, false},
    {"SC_NEXTWINDOW with low bits", kFullScreen, FALSE, WM_SYSCOMMAND, SC_NEXTWINDOW | 1, 0, true, kAnyResult, false},
    {"SC_PREVWINDOW with low bits", kFullScreen, FALSE, WM_SYSCOMMAND, SC_PREVWINDOW | 1, 0, true, kAnyResult, false},
    {"SC_SCREENSAVE with low bits", kFullScreen, FALSE, WM_SYSCOMMAND, SC_SCREENSAVE | 2, 0, true, kAnyResult, false},
    {"SC_ARRANGE", kFullScreen, FALSE, WM_SYSCOMMAND, SC_ARRANGE, 0, true, kAnyResult, false},
    {"SC_HOTKEY", kFullScreen, FALSE, WM_SYSCOMMAND, SC_HOTKEY, 0, true, kAnyResult, false},
    {"SC_SCREENSAVE", kPreview, FALSE, WM_SYSCOMMAND, SC_SCREENSAVE, 0, true, kAnyResult, false},
    {"SC_NEXTWINDOW", kPreview, FALSE, WM_SYSCOMMAND, SC_NEXTWINDOW, 0, true, kAnyResult, false},
    {"SC_PREVWINDOW", kPreview, FALSE, WM_SYSCOMMAND, SC_PREVWINDOW, 0, true, kAnyResult, false},

    // Help in the preview belongs to the settings page around it. The page must get it however
    // it is delivered: the platform refuses to post WM_HELP, whose lParam points to a HELPINFO.
    {"WM_HELP", kPreview, FALSE, WM_HELP, 0, kHelpInfo, false, 1, true},
    {"WM_CONTEXTMENU", kPreview, FALSE, WM_CONTEXTMENU, 0, kPoint, false, 1, true},
    {"WM_HELP", kFullScreen, FALSE, WM_HELP, 0, kHelpInfo, true, kAnyResult, false},
    {"WM_CONTEXTMENU", kFullScreen, FALSE, WM_CONTEXTMENU, 0, kPoint, true, kAnyResult, false},

    {"WM_SETTEXT", kFullScreen, FALSE, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Renamed"), false, 0, false},
    {"WM_SETTEXT", kPreview, FALSE, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Renamed"), false, 0, false},

    // While running, ticks, paints and input reach the effect; once closing, none of them.
    {"WM_TIMER", kFullScreen, FALSE, WM_TIMER, 200, 0, true, kAnyResult, false},
    {"WM_PAINT", kFullScreen, FALSE, WM_PAINT, 0, 0, true, kAnyResult, false},
    {"WM_KEYDOWN", kFullScreen, FALSE, WM_KEYDOWN, 'A', 0, true, kAnyResult, false},
    {"WM_SYSKEYDOWN", kFullScreen, FALSE, WM_SYSKEYDOWN, 'A', 0, true, kAnyResult, false},
    {"WM_MOUSEMOVE", kFullScreen, FALSE, WM_MOUSEMOVE, 0, kPoint, true, kAnyResult, false},
    {"WM_LBUTTONDOWN", kFullScreen, FALSE, WM_LBUTTONDOWN, MK_LBUTTON, kPoint, true, kAnyResult, false},
    {"WM_RBUTTONDOWN", kFullScreen, FALSE, WM_RBUTTONDOWN, MK_RBUTTON, kPoint, true, kAnyResult, false},
    {"WM_MBUTTONDOWN", kFullScreen, FALSE, WM_MBUTTONDOWN, MK_MBUTTON, kPoint, true, kAnyResult, false},
    {"WM_TIMER", kFullScreen, TRUE, WM_TIMER, 200, 0, false, 0, false},
    {"WM_PAINT", kFullScreen, TRUE, WM_PAINT, 0, 0, false, kAnyResult, false},
    {"WM_KEYDOWN", kFullScreen, TRUE, WM_KEYDOWN, 'A', 0, false, kAnyResult, false},
    {"WM_SYSKEYDOWN", kFullScreen, TRUE, WM_SYSKEYDOWN, 'A', 0, false, kAnyResult, false},
    {"WM_MOUSEMOVE", kFullScreen, TRUE, WM_MOUSEMOVE, 0, kPoint, false, kAnyResult, false},
    {"WM_LBUTTONDOWN", kFullScreen, TRUE, WM_LBUTTONDOWN, MK_LBUTTON, kPoint, false, kAnyResult, false},
    {"WM_RBUTTONDOWN", kFullScreen, TRUE, WM_RBUTTONDOWN, MK_RBUTTON, kPoint, false, kAnyResult, false},
    {"WM_MBUTTONDOWN", kFullScreen, TRUE, WM_MBUTTONDOWN, MK_MBUTTON, kPoint, false, kAnyResult, false},

    // Everything the shell does not name goes through in every state, with the effect's answer.
    {"a message of the effect's own", kFullScreen, FALSE, kAnsweredByEffect, 7, 8, true, kEffectAnswer, false},
    {"a message of the effect's own", kFullScreen, TRUE, kAnsweredByEffect, 7, 8, true, kEffectAnswer, false},
    {"a message of the effect's own", kPreview, FALSE, kAnsweredByEffect, 7, 8, true, kEffectAnswer, false},
    {"WM_SETCURSOR", kFullScreen, TRUE, WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), true, kAnyResult, false},
};

const char* ModeName(Mode mode)
{
    return mode == kPreview ? "preview" : "full screen";
}

// What the preview area, standing for the settings page, receives of help requests, whether
// posted and dispatched or sent.
std::vector<Seen> areaSeen;
WNDPROC areaProc;

LRESULT CALLBACK RecordingAreaProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HELP || message == WM_CONTEXTMENU)
        areaSeen.push_back({message, wParam, lParam});
    return CallWindowProcA(areaProc, window, message, wParam, lParam);
}

void CheckRoute(HWND saver, const Route& route)
{
    HWND parent = GetParent(saver);
    seen.clear();
    areaSeen.clear();
    saverState.isClosing = route.closing;
    LRESULT result = ShellWindowProc(saver, route.message, route.wParam, route.lParam);
    saverState.isClosing = FALSE;
    MSG posted;
    while (parent && PeekMessageA(&posted, parent, 0, 0, PM_REMOVE))
        DispatchMessageA(&posted);

    std::string what = std::string(route.name) + ", " + ModeName(route.mode) + (route.closing ? ", closing" : "");
    if (route.reachesEffect) {
        ASSERT_EQ(seen.size(), 1u) << what << " does not reach the effect once";
        EXPECT_EQ(seen[0].message, route.message) << what;
        EXPECT_EQ(seen[0].wParam, route.wParam) << what;
        EXPECT_EQ(seen[0].lParam, route.lParam) << what;
    } else {
        EXPECT_TRUE(seen.empty()) << what << " reaches the effect";
    }
    if (route.result != kAnyResult) {
        EXPECT_EQ(result, route.result) << what;
    }
    if (route.reachesParent) {
        ASSERT_EQ(areaSeen.size(), 1u) << what << " does not reach the parent once";
        EXPECT_EQ(areaSeen[0].message, route.message) << what;
        EXPECT_EQ(areaSeen[0].wParam, reinterpret_cast<WPARAM>(parent)) << what;
        EXPECT_EQ(areaSeen[0].lParam, route.lParam) << what;
    } else {
        EXPECT_TRUE(areaSeen.empty()) << what << " reaches the parent";
    }
}

void CheckRoutes(HWND saver, Mode mode, const char* title)
{
    if (HWND parent = GetParent(saver)) {
        areaProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingAreaProc)));
    }
    int checked = 0;
    for (const Route& route : kRoutes) {
        if (route.mode == mode) {
            CheckRoute(saver, route);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    char text[64] = "";
    GetWindowTextA(saver, text, sizeof text);
    EXPECT_STREQ(text, title) << "the title changed";
}

TEST(ShellRouting, FullScreen)
{
    EXPECT_EQ(RunFullScreenSaver([](HWND saver) { CheckRoutes(saver, kFullScreen, "Screen Saver"); }), 0);
}

// A display change that leaves the monitors as the saver was made for them goes by; one that
// adds, takes away, moves or resizes a monitor closes the saver as input would: its windows no
// longer cover the screens.
TEST(ShellRouting, ADisplayChangeClosesTheSaverOnlyWhenTheMonitorsChanged)
{
    EXPECT_EQ(RunFullScreenSaver([](HWND saver) {
                  const LPARAM size = MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
                  MSG close;
                  ShellWindowProc(saver, WM_DISPLAYCHANGE, 32, size);
                  EXPECT_FALSE(PeekMessageA(&close, saver, WM_CLOSE, WM_CLOSE, PM_REMOVE))
                      << "closed when nothing changed";
                  // As if the screen had been larger when the saver started.
                  saverState.monitors.frame.right += 1;
                  ShellWindowProc(saver, WM_DISPLAYCHANGE, 32, size);
                  EXPECT_TRUE(PeekMessageA(&close, saver, WM_CLOSE, WM_CLOSE, PM_REMOVE))
                      << "still running over monitors that changed";
              }),
              0);
}

// A saver window takes no typed input: while it runs it has no input context, and its end gives
// the context taken off it back before the effect's end.
TEST(ShellRouting, TheInputMethodIsTakenOffTheWindowAndGivenBackAtItsEnd)
{
    contextAtDestroy = nullptr;
    saverState.savedImeContext = nullptr;
    HIMC whileRunning = reinterpret_cast<HIMC>(1);
    EXPECT_EQ(RunFullScreenSaver([&](HWND saver) {
                  whileRunning = ImmGetContext(saver);
                  ImmReleaseContext(saver, whileRunning);
              }),
              0);
    ASSERT_NE(saverState.savedImeContext, nullptr) << "no input context was taken off the window";
    EXPECT_EQ(whileRunning, nullptr) << "the window has an input context while it runs";
    EXPECT_EQ(contextAtDestroy, saverState.savedImeContext) << "the context is not given back at the window's end";
}

TEST(ShellRouting, Preview)
{
    EXPECT_EQ(RunPreviewSaver(152, 112, [](HWND saver) { CheckRoutes(saver, kPreview, "Preview"); }), 0);
}

}  // namespace
