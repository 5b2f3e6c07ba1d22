// Where the shell hides the pointer and where it leaves it alone, read as the thread's cursor.
// Full screen each place hides it on its own, with an arrow shown just before, as something
// else in the saver's thread may have shown one (the password prompt runs there). In preview
// the test's thread is the settings page's too, as the platform joins a preview's input to its
// page's: a pointer resting on the page outside the preview shows this thread's cursor, which
// the preview must leave alone.
#include <gtest/gtest.h>

#include "effect.h"
#include "saver_run.h"
#include "shell.h"

namespace {

HCURSOR cursorAtCreation;

}  // namespace

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        cursorAtCreation = GetCursor();
    return DefaultSaverProc(window, message, wParam, lParam);
}

namespace {

enum Mode { kFullScreen, kPreview };
enum Moment { kCreation, kShow, kPaint, kPointerOver };

struct CursorCase {
    const char* name;
    Mode mode;
    Moment moment;
    bool hides;
};

void PrintTo(const CursorCase& c, std::ostream* out)
{
    *out << c.name;
}

const CursorCase kCases[] = {
    {"full screen, creation", kFullScreen, kCreation, true},
    {"full screen, shown", kFullScreen, kShow, true},
    {"full screen, painted", kFullScreen, kPaint, true},
    {"full screen, the pointer over it", kFullScreen, kPointerOver, true},
    {"preview, creation", kPreview, kCreation, false},
    {"preview, shown", kPreview, kShow, false},
    {"preview, painted", kPreview, kPaint, false},
    {"preview, the pointer over it", kPreview, kPointerOver, false},
};

// The thread's cursor once the saver has lived through MOMENT with an arrow shown before it.
HCURSOR CursorAfter(HWND saver, Moment moment, HCURSOR arrow)
{
    SetCursor(arrow);
    switch (moment) {
    case kCreation:
        return cursorAtCreation;
    case kShow:
        SendMessageA(saver, WM_SHOWWINDOW, TRUE, 0);
        break;
    case kPaint:
        InvalidateRect(saver, nullptr, FALSE);
        UpdateWindow(saver);
        break;
    case kPointerOver:
        SendMessageA(saver, WM_SETCURSOR, reinterpret_cast<WPARAM>(saver), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        break;
    }
    return GetCursor();
}

class ShellCursor : public testing::TestWithParam<CursorCase> {};

TEST_P(ShellCursor, HiddenFullScreenLeftAloneInPreview)
{
    const CursorCase& c = GetParam();
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    cursorAtCreation = arrow;
    SetCursor(arrow);
    HCURSOR after = arrow;
    auto body = [&](HWND saver) { after = CursorAfter(saver, c.moment, arrow); };
    EXPECT_EQ(c.mode == kPreview ? RunPreviewSaver(152, 112, body) : RunFullScreenSaver(body), 0);
    if (c.hides)
        EXPECT_EQ(after, nullptr) << "the arrow still shows";
    else
        EXPECT_EQ(after, arrow) << "the arrow was taken away";
}

INSTANTIATE_TEST_SUITE_P(Moments, ShellCursor, testing::ValuesIn(kCases));

}  // namespace
