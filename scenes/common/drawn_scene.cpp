#include "drawn_scene.h"

#include <ctime>

#include "effect.h"
#include "gdi_canvas.h"
#include "random.h"
#include "saver_state.h"

static const UINT_PTR kSceneTimer = 200;
static WORD timerId;

LRESULT DrawnSceneProc(const DrawnScene& scene, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        scene.reset();
        timerId = static_cast<WORD>(SetTimer(window, kSceneTimer, scene.timerInterval, nullptr));
        SeedRand15(static_cast<uint32_t>(time(nullptr)));
        break;
    case WM_ERASEBKGND:
        return PaintBlackBackground(window, reinterpret_cast<HDC>(wParam));
    case WM_TIMER: {
        HDC hdc = GetDC(window);
        GdiCanvas canvas(hdc, scene.measuresOwnWindow ? window : saverState.mainWindow);
        scene.step(canvas);
        canvas.Draw();
        ReleaseDC(window, hdc);
        break;
    }
    case WM_DESTROY:
        if (timerId)
            KillTimer(window, kSceneTimer);
        break;
    }
    return DefaultSaverProc(window, message, wParam, lParam);
}
