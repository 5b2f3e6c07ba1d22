#pragma once
// The window procedure every drawn scene shares: black background, timer 200, one step per
// tick drawn straight onto the window. A scene is its logic (scene_logic.h) and its items, an
// array for each pane (effect.h): its record, DrawnScene, and an EffectProc that hands it to
// DrawnSceneProc, are all a scene adds.
#include <windows.h>

#include "animation_timer.h"
#include "effect.h"
#include "gdi_canvas.h"
#include "saver_state.h"
#include "scene_logic.h"

// Which window's client area a scene measures itself against: the saver window (a pane is its
// monitor's), or the window it draws in, which a test may make apart from the saver window.
enum class SceneArea { SaverWindow, ItsOwnWindow };

template <typename Item, int count>
struct DrawnScene {
    UINT timerInterval;                        // milliseconds
    const SceneLogic<Item, count>& logic;
    Item (&items)[kMaxPanes][count];           // each pane's, from WM_CREATE to WM_DESTROY
    SceneArea area;
    // Each pane's stamps, kept from the first tick that puts one to WM_DESTROY, and what they
    // are made for: at most so many keys, their discs within so many pixels of the point.
    StampPictures (*stampPictures)[kMaxPanes] = nullptr;
    int stampKeys = 0;
    int32_t stampReach = 0;
};

// Timer 200, and the random source seeded from the clock: what every scene starts with.
void StartScene(HWND window, UINT timerInterval);

template <typename Item, int count>
LRESULT DrawnSceneProc(const DrawnScene<Item, count>& scene, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const int pane = PaneOf(window);
    Item(&items)[count] = scene.items[pane];
    StampPictures* stampPictures = scene.stampPictures ? &(*scene.stampPictures)[pane] : nullptr;
    switch (message) {
    case WM_CREATE:
        scene.logic.clear(items);
        if (stampPictures)
            *stampPictures = StampPictures(scene.stampKeys, scene.stampReach);
        StartScene(window, scene.timerInterval);
        break;
    case WM_ERASEBKGND:
        return PaintBlackBackground(window, reinterpret_cast<HDC>(wParam));
    case WM_TIMER: {
        // A pane is the saver window of its monitor's scene.
        HWND area = scene.area == SceneArea::ItsOwnWindow || IsPane(window) ? window : saverState.mainWindow;
        HDC hdc = GetDC(window);
        GdiCanvas canvas(hdc, area, stampPictures);
        scene.logic.step(canvas, items);
        canvas.Draw();
        ReleaseDC(window, hdc);
        break;
    }
    case WM_DESTROY:
        EndAnimation(window);
        if (stampPictures)
            stampPictures->Free();
        break;
    }
    return DefaultSaverProc(window, message, wParam, lParam);
}
