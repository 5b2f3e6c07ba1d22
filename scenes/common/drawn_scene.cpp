#include "drawn_scene.h"

#include "animation_timer.h"
#include "effect.h"
#include "gdi_canvas.h"
#include "random.h"
#include "saver_state.h"

// Seconds since 1 January 1970, UTC: what the C library's time() gives, from the system alone.
static uint32_t SecondsSince1970()
{
    const ULONGLONG kTicksPerSecond = 10000000;          // FILETIME counts 100 ns from 1601
    const ULONGLONG kSecondsFrom1601To1970 = 11644473600;
    SYSTEMTIME now;
    GetSystemTime(&now);
    FILETIME fileTime;
    if (!SystemTimeToFileTime(&now, &fileTime))
        return 0;
    const ULONGLONG ticks = static_cast<ULONGLONG>(fileTime.dwHighDateTime) << 32 | fileTime.dwLowDateTime;
    return static_cast<uint32_t>(ticks / kTicksPerSecond - kSecondsFrom1601To1970);
}

LRESULT DrawnSceneProc(const DrawnScene& scene, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        scene.reset();
        StartAnimation(window, scene.timerInterval);
        SeedRand15(SecondsSince1970());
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
        EndAnimation(window);
        break;
    }
    return DefaultSaverProc(window, message, wParam, lParam);
}
