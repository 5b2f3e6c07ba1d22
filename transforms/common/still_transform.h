#pragma once
// The frame of the transforms that make one still picture: the desktop is taken when the
// window is made, one band of the result (a row, or a row of tiles) is made off screen per
// tick, and the tick whose band starts at or below the last row shows the whole result at
// once and stops. Until then the window shows the desktop unchanged.
#include <windows.h>

#include "pixel_view.h"
#include "transform_proc.h"

// Fills BAND, rows x picture.width COLORREF values, with the result's rows from TOP down.
using BandFunction = void (*)(const PixelView& picture, int32_t top, int32_t rows, uint32_t* band);

// What tells one still transform from another.
struct StillTransform {
    int32_t bandRows;
    BandFunction makeBand;
};

// A pane's picture on its way.
struct StillState {
    HBITMAP desktopSnapshot;
    HBITMAP resultBitmap;
    uint32_t* snapshotPixels;  // the snapshot, read once, as the band function sees it
    uint32_t* bandPixels;      // the band being made
    int32_t width;
    int32_t height;
    int32_t bandTop;
    BOOL isReady;  // every buffer there and the snapshot read
    BOOL isShown;
};

BOOL CreateStill(StillState& still, int32_t bandRows, HWND window, HDC windowDC);
void MakeBand(StillState& still, const StillTransform& transform, HWND window, HDC windowDC);
void RepaintStill(StillState& still, HWND window, HDC dc);
void DestroyStill(StillState& still);

// A 1 ms timer: the bands come as fast as the platform delivers ticks.
template <const StillTransform& transform>
LRESULT StillTransformProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    static StillState stills[kMaxPanes];
    static const TransformEffect<StillState> kStill = {
        1, stills,
        [](StillState& still, HWND w, HDC dc) { return CreateStill(still, transform.bandRows, w, dc); },
        [](StillState& still, HWND w, HDC dc) { MakeBand(still, transform, w, dc); }, RepaintStill, DestroyStill};
    return TransformProc(kStill, window, message, wParam, lParam);
}
