#pragma once
// The window procedure every drawn scene shares: black background, timer 200, one step per
// tick drawn straight onto the window. A scene differs only in what this record gives.
#include <windows.h>

#include "scene_canvas.h"

struct DrawnScene {
    UINT timerInterval;                  // milliseconds
    void (*reset)();                     // every slot free
    void (*step)(SceneCanvas& canvas);   // one tick
    bool measuresOwnWindow;              // the client area of the window itself, not of mainWindow
};

LRESULT DrawnSceneProc(const DrawnScene& scene, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
