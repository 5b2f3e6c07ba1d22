#include "drawn_scene.h"
#include "flakes.h"

static Flake flakes[kFlakeSlots];

// Ten steps a second.
static const DrawnScene<Flake, kFlakeSlots> kSnow = {100, flakes, ClearFlakes, StepSnow, false};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kSnow, window, message, wParam, lParam);
}
