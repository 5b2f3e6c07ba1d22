// An effect whose window refuses to be created, as when its set-up fails in WM_CREATE:
// the shell must end the run instead of waiting in a loop without a window.
#include "effect.h"

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return -1;
    return DefaultSaverProc(window, message, wParam, lParam);
}
