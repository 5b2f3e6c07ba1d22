#include "drawn_scene.h"
#include "sparkles.h"

static Sparkle sparkles[kSparkleSlots];

static void Reset()
{
    ClearSparkles(sparkles);
}

static void Step(SceneCanvas& canvas)
{
    StepStar(canvas, sparkles);
}

// Ten steps a second; a sparkle measures the window it twinkles in, once per step.
static const DrawnScene kScene = {100, Reset, Step, true};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kScene, window, message, wParam, lParam);
}
