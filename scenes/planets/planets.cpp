#include "drawn_scene.h"
#include "spheres.h"

static Planet planets[kMaxPanes][kPlanetCount];
// A picture of each sphere and each erase the planets take, made once and copied: 16 discs a
// sphere cost far more than two copies.
static StampPictures spherePictures[kMaxPanes];

// Forty steps a second: the pull needs small steps to look smooth.
static const DrawnScene<Planet, kPlanetCount> kPlanets = {25, kPlanetsScene, planets, SceneArea::SaverWindow,
                                                           &spherePictures, kPlanetStampCount, kMostPlanetRadius};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kPlanets, window, message, wParam, lParam);
}
