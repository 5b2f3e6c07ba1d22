#include "drawn_scene.h"
#include "sparkles.h"

static Sparkle sparkles[kMaxPanes][kSparkleSlots];

// Ten steps a second; a sparkle measures the window it twinkles in, once per step.
static const DrawnScene<Sparkle, kSparkleSlots> kStar = {100, kStarScene, sparkles, SceneArea::ItsOwnWindow};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kStar, window, message, wParam, lParam);
}
