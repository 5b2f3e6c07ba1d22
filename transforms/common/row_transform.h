#pragma once
// The still transforms that make their picture one row per tick, each pixel of the result
// from the untouched snapshot: the pixel function is all that tells them apart.
#include <windows.h>

#include "pixel_view.h"

LRESULT RowTransformProc(PixelFunction pixel, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
