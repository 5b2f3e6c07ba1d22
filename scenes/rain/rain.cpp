#include <windows.h>

#include <ctime>

#include "drops.h"
#include "effect.h"
#include "gdi_canvas.h"
#include "random.h"
#include "saver_state.h"

static Drop drops[kDropSlots];
static WORD timerId;

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        ClearDrops(drops);
        timerId = static_cast<WORD>(SetTimer(window, 200, 100, nullptr));
        SeedRand15(static_cast<uint32_t>(time(nullptr)));
        break;
    case WM_ERASEBKGND:
        return PaintBlackBackground(window, reinterpret_cast<HDC>(wParam));
    case WM_TIMER: {
        HDC hdc = GetDC(window);
        GdiCanvas canvas(hdc, saverState.mainWindow);
        StepRain(canvas, drops);
        ReleaseDC(window, hdc);
        break;
    }
    case WM_DESTROY:
        if (timerId)
            KillTimer(window, 200);
        break;
    }
    return DefaultSaverProc(window, message, wParam, lParam);
}
