#include "transform_proc.h"

#include "animation_timer.h"
#include "effect.h"

LRESULT TransformProc(const TransformEffect& effect, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HDC windowDC = GetDC(window);
    switch (message) {
    case WM_CREATE:
        if (effect.create(window, windowDC, effect.context))
            StartAnimation(window, effect.timerInterval);
        break;
    case WM_TIMER:
        effect.step(window, windowDC, effect.context);
        break;
    case WM_ERASEBKGND:
        // Never the black class background: the window goes on showing its picture, which
        // until the first step is the screen as it was.
        effect.repaint(window, reinterpret_cast<HDC>(wParam), effect.context);
        ReleaseDC(window, windowDC);
        return 0;
    case WM_DESTROY:
        effect.destroy(effect.context);
        EndAnimation(window);
        break;
    }
    ReleaseDC(window, windowDC);
    return DefaultSaverProc(window, message, wParam, lParam);
}
