#include <windows.h>

#include <ctime>

#include "effect.h"
#include "gdi_canvas.h"
#include "random.h"
#include "sparkles.h"

static Sparkle sparkles[kSparkleSlots];
static WORD timerId;

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        timerId = static_cast<WORD>(SetTimer(window, 200, 100, nullptr));
        ClearSparkles(sparkles);
        SeedRand15(static_cast<uint32_t>(time(nullptr)));
        break;
    case WM_ERASEBKGND:
        return PaintBlackBackground(window, reinterpret_cast<HDC>(wParam));
    case WM_TIMER: {
        HDC hdc = GetDC(window);
        // Star measures its own window, once per step.
        GdiCanvas canvas(hdc, window);
        StepStar(canvas, sparkles);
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
