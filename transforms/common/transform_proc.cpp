#include "transform_proc.h"

#include "effect.h"

static const UINT_PTR kAnimationTimer = 200;
static WORD timerId;

LRESULT TransformProc(const TransformEffect& effect, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HDC windowDC = GetDC(window);
    switch (message) {
    case WM_CREATE:
        timerId = 0;
        if (effect.create(window, windowDC))
            timerId = static_cast<WORD>(SetTimer(window, kAnimationTimer, effect.timerInterval, nullptr));
        break;
    case WM_TIMER:
        effect.step(window, windowDC);
        break;
    case WM_ERASEBKGND:
        // Never the black class background: the window goes on showing its picture, which
        // until the first step is the screen as it was.
        effect.repaint(window, reinterpret_cast<HDC>(wParam));
        ReleaseDC(window, windowDC);
        return 0;
    case WM_DESTROY:
        effect.destroy();
        if (timerId)
            KillTimer(window, kAnimationTimer);
        break;
    }
    ReleaseDC(window, windowDC);
    return DefaultSaverProc(window, message, wParam, lParam);
}

void StopAnimation(HWND window)
{
    if (timerId)
        KillTimer(window, kAnimationTimer);
}
