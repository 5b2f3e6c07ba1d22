#include <windows.h>

#include <ctime>

#include "effect.h"
#include "gdi_canvas.h"
#include "random.h"
#include "saver_state.h"
#include "spheres.h"

static Planet planets[kPlanetCount];
static WORD timerId;

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        ClearPlanets(planets);
        timerId = static_cast<WORD>(SetTimer(window, 200, 25, nullptr));
        SeedRand15(static_cast<uint32_t>(time(nullptr)));
        break;
    case WM_ERASEBKGND:
        return PaintBlackBackground(window, reinterpret_cast<HDC>(wParam));
    case WM_TIMER: {
        HDC hdc = GetDC(window);
        GdiCanvas canvas(hdc, saverState.mainWindow);
        StepPlanets(canvas, planets);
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
