/*
 * Rain's window procedure: every message goes to the shared drawn-scene handler, which keeps one
 * set of drops per pane.
 */
#include "drawn_scene.h"
#include "drops.h"

static Drop drops[kMaxPanes][kDropSlots];

// Ten steps a second.
static const DrawnScene<Drop, kDropSlots> kRain = {100, kRainScene, drops, SceneArea::SaverWindow};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kRain, window, message, wParam, lParam);
}
