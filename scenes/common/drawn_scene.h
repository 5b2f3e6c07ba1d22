#pragma once
// The window procedure every drawn scene shares: black background, timer 200, one step per
// tick drawn straight onto the window. A scene is its logic (scene_logic.h) and an array of its
// items: its record, and an EffectProc that hands it to DrawnSceneProc, are all a scene adds.
#include <windows.h>

#include "animation_timer.h"
#include "effect.h"
#include "gdi_canvas.h"
#include "saver_state.h"
#include "scene_logic.h"

template <typename Scene>
struct DrawnScene {
    UINT timerInterval;                                    // milliseconds
    typename Scene::Item (&items)[Scene::count];           // from WM_CREATE to WM_DESTROY
    bool measuresOwnWindow;  // the client area of the window itself, not of mainWindow
    StampPictures* stampPictures = nullptr;  // kept from the first tick that puts a stamp to WM_DESTROY
};

// Timer 200, and the random source seeded from the clock: what every scene starts with.
void StartScene(HWND window, UINT timerInterval);

template <typename Scene>
LRESULT DrawnSceneProc(const DrawnScene<Scene>& scene, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        Scene::Clear(scene.items);
        StartScene(window, scene.timerInterval);
        break;
    case WM_ERASEBKGND:
        return PaintBlackBackground(window, reinterpret_cast<HDC>(wParam));
    case WM_TIMER: {
        HDC hdc = GetDC(window);
        GdiCanvas canvas(hdc, scene.measuresOwnWindow ? window : saverState.mainWindow, scene.stampPictures);
        Scene::Step(canvas, scene.items);
        canvas.Draw();
        ReleaseDC(window, hdc);
        break;
    }
    case WM_DESTROY:
        EndAnimation(window);
        if (scene.stampPictures)
            scene.stampPictures->Free();
        break;
    }
    return DefaultSaverProc(window, message, wParam, lParam);
}
