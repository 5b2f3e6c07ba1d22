#include "drawn_scene.h"
#include "spheres.h"

static Planet planets[kPlanetCount];

static void Reset()
{
    ClearPlanets(planets);
}

static void Step(SceneCanvas& canvas)
{
    StepPlanets(canvas, planets);
}

// Forty steps a second: the pull needs small steps to look smooth.
static const DrawnScene kScene = {25, Reset, Step, false};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kScene, window, message, wParam, lParam);
}
