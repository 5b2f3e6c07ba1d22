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

struct ScrollState {
    uint32_t* picturePixels;
    int32_t width;
    int32_t height;
    ScrollMotion motion;
    int32_t shownOffset;  // where the window shows the picture's top row
};

static ScrollState scrolls[kMaxPanes];

static BOOL CreateScroll(ScrollState& scroll, HWND window, HDC windowDC)
{
    RECT client;
    GetClientRect(window, &client);
    scroll.width = client.right;
    scroll.height = client.bottom;
    scroll.motion = kScrollStart;
    scroll.picturePixels = TakeScreenPixels(window, windowDC, scroll.width, scroll.height);
    return scroll.picturePixels != nullptr;
}

// The picture on DC with its top row at OFFSET: two copies that cover every row once.
static void DrawPictureAt(const ScrollState& scroll, HDC dc, int32_t offset)
{
    if (!scroll.picturePixels)
        return;
    for (const ScrollBand& band : {UpperBand(offset, scroll.height), LowerBand(offset, scroll.height)})
        DrawPixels(dc, 0, band.windowTop, scroll.width, band.rows,
                   scroll.picturePixels + static_cast<size_t>(scroll.width) * band.pictureTop);
}

static void ScrollStep(ScrollState& scroll, HWND, HDC windowDC)
{
    // The offsets are remainders of the height: a window without rows has nothing to scroll.
    if (scroll.height <= 0)
        return;
    DrawPictureAt(scroll, windowDC, scroll.motion.offset);
    scroll.shownOffset = scroll.motion.offset;
    scroll.motion = NextScroll(scroll.motion, scroll.height);
}

static void RepaintScroll(ScrollState& scroll, HWND, HDC dc)
{
    DrawPictureAt(scroll, dc, scroll.shownOffset);
}

static void DestroyScroll(ScrollState& scroll)
{
    FreePixels(scroll.picturePixels);
}

// Twenty steps a second.
static const TransformEffect<ScrollState> kScroll = {50, scrolls, CreateScroll, ScrollStep, RepaintScroll,
                                                     DestroyScroll};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TransformProc(kScroll, window, message, wParam, lParam);
}
