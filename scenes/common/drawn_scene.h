#pragma once
// The window procedure every drawn scene shares: black background, timer 200, one step per
// tick drawn straight onto the window. A scene is an array of items and the two functions of
// its logic that free them all and move them on a tick: its record, and an EffectProc that
// hands it to DrawnSceneProc, are all a scene adds.
#include <windows.h>

#include "animation_timer.h"
#include "effect.h"
#include "gdi_canvas.h"
#include "saver_state.h"
#include "scene_canvas.h"

template <typename Item, int count>
struct DrawnScene {
    UINT timerInterval;                                       // milliseconds
    Item (&items)[count];                                     // from WM_CREATE to WM_DESTROY
    void (*clear)(Item (&items)[count]);                      // every slot free
    void (*step)(SceneCanvas& canvas, Item (&items)[count]);  // one tick
    bool measuresOwnWindow;  // the client area of the window itself, not of mainWindow
};

// Timer 200, and the random source seeded from the clock: what every scene starts with.
void StartScene(HWND window, UINT timerInterval);

template <typename Item, int count>
LRESULT DrawnSceneProc(const DrawnScene<Item, count>& scene, HWND window, UINT message, WPARAM wParam,
                       LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        scene.clear(scene.items);
        StartScene(window, scene.timerInterval);
        break;
    case WM_ERASEBKGND:
        return PaintBlackBackground(window, reinterpret_cast<HDC>(wParam));
    case WM_TIMER: {
        HDC hdc = GetDC(window);
        GdiCanvas canvas(hdc, scene.measuresOwnWindow ? window : saverState.mainWindow);
        scene.step(canvas, scene.items);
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
