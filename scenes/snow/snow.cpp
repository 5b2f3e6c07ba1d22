#include "drawn_scene.h"
#include "flakes.h"

static Flake flakes[kFlakeSlots];

static void Reset()
{
    ClearFlakes(flakes);
}

static void Step(SceneCanvas& canvas)
{
    StepSnow(canvas, flakes);
}

// Ten steps a second.
static const DrawnScene kScene = {100, Reset, Step, false};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kScene, window, message, wParam, lParam);
}
