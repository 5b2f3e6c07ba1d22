#include "drawn_scene.h"
#include "spheres.h"

static Planet planets[kPlanetCount];

// Forty steps a second: the pull needs small steps to look smooth.
static const DrawnScene<PlanetsScene> kPlanets = {25, planets, false};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kPlanets, window, message, wParam, lParam);
}
