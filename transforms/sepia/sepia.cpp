/*
 * Sepia's window procedure passes every message to the row transform, which tones each pixel with
 * SepiaPixel.
 */
#include "effect.h"
#include "row_transform.h"
#include "sepia_color.h"

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RowTransformProc<SepiaPixel>(window, message, wParam, lParam);
}
