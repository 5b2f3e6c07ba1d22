// Scroll: the picture under the window scrolling down without end, the rows that leave the
// bottom coming back at the top, faster every tick until the step falls back to 0.
#include <initializer_list>

#include "desktop_snapshot.h"
#include "effect.h"
#include "scroll_motion.h"
#include "transform_proc.h"

static HBITMAP DesktopSnapshot;
static int32_t width;
static int32_t height;
static ScrollMotion motion;
static int32_t shownOffset;  // where the window shows the picture's top row

static BOOL CreateScroll(HWND window, HDC windowDC)
{
    RECT client;
    GetClientRect(window, &client);
    width = client.right;
    height = client.bottom;
    DesktopSnapshot = TakeScreenSnapshot(window, windowDC, width, height);
    motion = kScrollStart;
    shownOffset = 0;
    return DesktopSnapshot != nullptr && height > 0;
}

// The picture on DC with its top row at OFFSET: two copies that cover every row once.
static void DrawPictureAt(HDC dc, int32_t offset)
{
    if (!DesktopSnapshot)
        return;
    HDC memoryDC = CreateCompatibleDC(dc);
    HGDIOBJ previousBitmap = SelectObject(memoryDC, DesktopSnapshot);
    for (const ScrollBand& band : {UpperBand(offset, height), LowerBand(offset, height)})
        BitBlt(dc, 0, band.windowTop, width, band.rows, memoryDC, 0, band.pictureTop, SRCCOPY);
    SelectObject(memoryDC, previousBitmap);
    DeleteDC(memoryDC);
}

static void ScrollStep(HWND, HDC windowDC)
{
    // The offsets are remainders of the height: a window without rows has nothing to scroll.
    if (height <= 0)
        return;
    DrawPictureAt(windowDC, motion.offset);
    shownOffset = motion.offset;
    motion = NextScroll(motion, height);
}

static void RepaintScroll(HWND, HDC dc)
{
    DrawPictureAt(dc, shownOffset);
}

static void DestroyScroll()
{
    FreeBitmap(DesktopSnapshot);
}

// Twenty steps a second.
static const TransformEffect kScroll = {50, CreateScroll, ScrollStep, RepaintScroll, DestroyScroll};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TransformProc(kScroll, window, message, wParam, lParam);
}
