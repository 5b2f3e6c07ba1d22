// Scroll: the picture under the window scrolling down without end, the rows that leave the
// bottom coming back at the top, faster every tick until the step falls back to 0. The picture
// is kept in memory and drawn from there, without a bitmap selected in and out of a DC twenty
// times a second.
#include <initializer_list>

#include "desktop_snapshot.h"
#include "effect.h"
#include "pixel_memory.h"
#include "scroll_motion.h"
#include "transform_proc.h"

static uint32_t* picturePixels;
static int32_t width;
static int32_t height;
static ScrollMotion motion;
static int32_t shownOffset;  // where the window shows the picture's top row

static BOOL CreateScroll(HWND window, HDC windowDC, const void*)
{
    RECT client;
    GetClientRect(window, &client);
    width = client.right;
    height = client.bottom;
    motion = kScrollStart;
    shownOffset = 0;
    picturePixels = TakeScreenPixels(window, windowDC, width, height);
    return picturePixels != nullptr;
}

// The picture on DC with its top row at OFFSET: two copies that cover every row once.
static void DrawPictureAt(HDC dc, int32_t offset)
{
    if (!picturePixels)
        return;
    for (const ScrollBand& band : {UpperBand(offset, height), LowerBand(offset, height)})
        DrawPixels(dc, 0, band.windowTop, width, band.rows, picturePixels + static_cast<size_t>(width) * band.pictureTop);
}

static void ScrollStep(HWND, HDC windowDC, const void*)
{
    // The offsets are remainders of the height: a window without rows has nothing to scroll.
    if (height <= 0)
        return;
    DrawPictureAt(windowDC, motion.offset);
    shownOffset = motion.offset;
    motion = NextScroll(motion, height);
}

static void RepaintScroll(HWND, HDC dc, const void*)
{
    DrawPictureAt(dc, shownOffset);
}

static void DestroyScroll(const void*)
{
    FreePixels(picturePixels);
}

// Twenty steps a second.
static const TransformEffect kScroll = {50, CreateScroll, ScrollStep, RepaintScroll, DestroyScroll, nullptr};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TransformProc(kScroll, window, message, wParam, lParam);
}
