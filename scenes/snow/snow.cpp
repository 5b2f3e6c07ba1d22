/*
 * Snow's window procedure: every message goes to the shared drawn-scene handler, which keeps one
 * set of flakes per pane.
 */
#include "drawn_scene.h"
#include "flakes.h"

static Flake flakes[kMaxPanes][kFlakeSlots];

// Ten steps a second.
static const DrawnScene<Flake, kFlakeSlots> kSnow = {100, kSnowScene, flakes, SceneArea::SaverWindow};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kSnow, window, message, wParam, lParam);
}
