#pragma once
// The frame of the transforms that make one still picture: the desktop is taken when the
// window is made, one band of the result (a row, or a row of tiles) is made off screen per
// tick, and the tick whose band starts at or below the last row shows the whole result at
// once and stops. Until then the window shows the desktop unchanged.
#include <windows.h>

#include "pixel_view.h"

// Fills BAND, rows x picture.width COLORREF values, with the result's rows from TOP down.
using BandFunction = void (*)(const PixelView& picture, int32_t top, int32_t rows, uint32_t* band);

// What tells one still transform from another: each has its own, which the frame's steps
// are given as their context.
struct StillTransform {
    int32_t bandRows;
    BandFunction makeBand;
};

// A 1 ms timer: the bands come as fast as the platform delivers ticks.
LRESULT StillTransformProc(const StillTransform& transform, HWND window, UINT message, WPARAM wParam,
                           LPARAM lParam);
