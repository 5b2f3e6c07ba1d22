/*
 * Makes a still picture one row per tick; MakeRow reads the pixel function from a file-wide
 * variable each message sets first.
 */
#include "row_transform.h"

#include "still_transform.h"

static PixelFunction rowPixel;

static void MakeRow(const PixelView& picture, int32_t top, int32_t, uint32_t* row)
{
    for (int32_t x = 0; x < picture.width; ++x)
        row[x] = rowPixel(picture, x, top);
}

static const StillTransform kRowTransform = {1, MakeRow};

LRESULT RowTransformProc(PixelFunction pixel, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Set on every message, before the frame can call MakeRow.
    rowPixel = pixel;
    return StillTransformProc(kRowTransform, window, message, wParam, lParam);
}
