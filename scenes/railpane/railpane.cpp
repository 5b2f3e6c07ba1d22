#include "drawn_scene.h"
#include "scenery.h"

static SceneryItem scenery[kScenerySlots];

static void Reset()
{
    ClearScenery(scenery);
}

static void Step(SceneCanvas& canvas)
{
    StepRailpane(canvas, scenery);
}

// Ten steps a second.
static const DrawnScene kScene = {100, Reset, Step, false};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kScene, window, message, wParam, lParam);
}
