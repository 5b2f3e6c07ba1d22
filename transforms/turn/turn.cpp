// Turn: the picture under the window turning about the window's vertical centre line like a
// card, its mirror image on the back, without end. Both sides are kept in memory; each frame is
// made there a band of rows at a time, the picture squeezed as the platform's StretchBlt
// squeezes it between two black bands, and each band drawn with one call while it is still in
// the processor's cache.
#include "desktop_snapshot.h"
#include "effect.h"
#include "pixel_memory.h"
#include "shrink.h"
#include "transform_proc.h"
#include "turn_motion.h"

// About half a megabyte of frame at a time.
static const int32_t kBandPixels = 128 * 1024;

static uint32_t* frontPixels;  // the card's front: the screen under the window at the start
static uint32_t* backPixels;   // its back: the front mirrored left to right
static uint32_t* bandPixels;   // a band of the frame on its way to the window
static void* shrinkPlanMemory;  // room for the plan of each frame's squeeze
static int32_t bandRows;
static int32_t width;
static int32_t height;
static int32_t turnPosition;
static TurnFrame shownFrame;  // what the window shows
static int32_t blackShown;    // the black band the window shows on each side

// The back from the same picture as the front: screen column i in column width - 1 - i.
static void MirrorFront()
{
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* front = frontPixels + static_cast<size_t>(width) * y;
        uint32_t* back = backPixels + static_cast<size_t>(width) * y;
        for (int32_t x = 0; x < width; ++x)
            back[width - 1 - x] = front[x];
    }
}

static BOOL CreateTurn(HWND window, HDC windowDC, const void*)
{
    RECT client;
    GetClientRect(window, &client);
    width = client.right;
    height = client.bottom;
    turnPosition = 0;
    shownFrame = {0, false};
    blackShown = 0;
    bandRows = width > 0 && kBandPixels / width > 0 ? kBandPixels / width : 1;
    frontPixels = TakeScreenPixels(window, windowDC, width, height);
    backPixels = AllocatePixels(width, height);
    bandPixels = AllocatePixels(width, bandRows);
    shrinkPlanMemory = AllocateMemory(ShrinkPlanBytes(width, height));
    if (!frontPixels || !backPixels || !bandPixels || !shrinkPlanMemory) {
        FreePixels(bandPixels);  // nothing to show: the steps and repaints leave the window be
        return FALSE;
    }
    MirrorFront();
    return TRUE;
}

// The frame on DC: in each band the left band of black, the picture squeezed between, then
// the right band, which covers what the narrowest frame of an odd width leaves. The columns
// at each side that DC already shows black (KEPT_BLACK) are left as they are: every pixel
// drawn is copied again on its way to the screen.
static void DrawFrame(HDC dc, const TurnFrame& frame, int32_t keptBlack)
{
    if (!bandPixels)
        return;
    const uint32_t* picture = frame.mirrored ? backPixels : frontPixels;
    const int32_t black = frame.inset < width ? frame.inset : width;
    const int32_t kept = keptBlack < black ? keptBlack : black;
    if (2 * kept >= width)
        return;
    // The squeeze is planned once for the frame and made a band at a time.
    const ShrinkPlan plan = PlanShrink(shrinkPlanMemory, width, height, width, height, width - 2 * frame.inset, height);
    for (int32_t top = 0; top < height; top += bandRows) {
        const int32_t rows = height - top < bandRows ? height - top : bandRows;
        for (int32_t y = 0; y < rows; ++y) {
            uint32_t* row = bandPixels + static_cast<size_t>(width) * y;
            for (int32_t x = kept; x < black; ++x)
                row[x] = 0;
        }
        AndShrinkRows(plan, picture, bandPixels + frame.inset, width, top, rows);
        for (int32_t y = 0; y < rows; ++y) {
            uint32_t* row = bandPixels + static_cast<size_t>(width) * y;
            for (int32_t x = width - black; x < width - kept; ++x)
                row[x] = 0;
        }
        DrawPixelColumns(dc, 0, top, width, rows, bandPixels, kept, width - 2 * kept);
    }
}

static void TurnStep(HWND, HDC windowDC, const void*)
{
    shownFrame = TurnFrameAt(turnPosition, width);
    DrawFrame(windowDC, shownFrame, blackShown);
    blackShown = shownFrame.inset < width ? shownFrame.inset : width;
    turnPosition = NextTurnPosition(turnPosition, shownFrame.inset, width);
}

// Until the first tick the window shows the front as it is. A repaint draws the whole frame.
static void RepaintTurn(HWND, HDC dc, const void*)
{
    DrawFrame(dc, shownFrame, 0);
}

static void DestroyTurn(const void*)
{
    FreePixels(frontPixels);
    FreePixels(backPixels);
    FreePixels(bandPixels);
    FreeMemory(shrinkPlanMemory);
}

// Up to 50 frames a second.
static const TransformEffect kTurn = {20, CreateTurn, TurnStep, RepaintTurn, DestroyTurn, nullptr};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TransformProc(kTurn, window, message, wParam, lParam);
}
