// An effect that faults on purpose: it writes through a null pointer at the first key press,
// before the shell sees it, or when its window changes size after it was made, which a
// settings page does from another program. The test decides when, so it can look at the saver
// before the fault and at what the shell's exception guard leaves behind.
#include "effect.h"

static POINT madeSize;

static void Fault()
{
    // Volatile both ways, so that the compiler emits the store instead of dropping it.
    int volatile* volatile nowhere = nullptr;
    *nowhere = 1;
}

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        const CREATESTRUCTA* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        madeSize = {creation->cx, creation->cy};
        break;
    }
    case WM_SIZE:
        if (LOWORD(lParam) != madeSize.x || HIWORD(lParam) != madeSize.y)
            Fault();
        break;
    case WM_KEYDOWN:
        Fault();
        break;
    }
    return DefaultSaverProc(window, message, wParam, lParam);
}
