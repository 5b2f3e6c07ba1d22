#pragma once
// The still transforms that make their picture one row per tick, each pixel of the result
// from the untouched snapshot: the pixel function is all that tells them apart.
#include <windows.h>

#include "pixel_view.h"
#include "still_transform.h"

// A band of one row, the row at TOP, every pixel of it made by PIXEL.
template <PixelFunction pixel>
void MakeRow(const PixelView& picture, int32_t top, int32_t, uint32_t* row)
{
    for (int32_t x = 0; x < picture.width; ++x)
        row[x] = pixel(picture, x, top);
}

template <PixelFunction pixel>
constexpr StillTransform kRowTransform = {1, MakeRow<pixel>};

template <PixelFunction pixel>
LRESULT RowTransformProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return StillTransformProc<kRowTransform<pixel>>(window, message, wParam, lParam);
}
