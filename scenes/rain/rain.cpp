#include "drawn_scene.h"
#include "drops.h"

static Drop drops[kDropSlots];

static void Reset()
{
    ClearDrops(drops);
}

static void Step(SceneCanvas& canvas)
{
    StepRain(canvas, drops);
}

// Ten steps a second.
static const DrawnScene kScene = {100, Reset, Step, false};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kScene, window, message, wParam, lParam);
}
