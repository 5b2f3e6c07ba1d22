/*
 * Edge's window procedure: every message goes to RowTransformProc, instantiated with EdgePixel.
 */
#include "edge_pixel.h"
#include "effect.h"
#include "row_transform.h"

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RowTransformProc<EdgePixel>(window, message, wParam, lParam);
}
