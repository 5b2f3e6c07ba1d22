/*
 * Emboss's window procedure: every message goes to RowTransformProc, instantiated with
 * EmbossPixel.
 */
#include "effect.h"
#include "emboss_pixel.h"
#include "row_transform.h"

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RowTransformProc<EmbossPixel>(window, message, wParam, lParam);
}
