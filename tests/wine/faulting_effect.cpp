// An effect that faults on purpose: the first key press, before the shell sees it, makes it
// write through a null pointer. The test decides when, so it can look at the saver before
// the fault and at what the shell's exception guard leaves behind.
#include "effect.h"

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN) {
        // Volatile both ways, so that the compiler emits the store instead of dropping it.
        int volatile* volatile nowhere = nullptr;
        *nowhere = 1;
    }
    return DefaultSaverProc(window, message, wParam, lParam);
}
