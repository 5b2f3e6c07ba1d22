/*
 * Overflip's window procedure: every message goes to RowTransformProc, instantiated with
 * OverflipPixel.
 */
#include "effect.h"
#include "overflip_pixel.h"
#include "row_transform.h"

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RowTransformProc<OverflipPixel>(window, message, wParam, lParam);
}
