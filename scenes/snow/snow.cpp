#include "drawn_scene.h"
#include "flakes.h"

static Flake flakes[kMaxPanes][kFlakeSlots];

// Ten steps a second.
static const DrawnScene<SnowScene> kSnow = {100, flakes, false};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kSnow, window, message, wParam, lParam);
}
