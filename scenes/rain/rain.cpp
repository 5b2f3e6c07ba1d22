#include "drawn_scene.h"
#include "drops.h"

static Drop drops[kMaxPanes][kDropSlots];

// Ten steps a second.
static const DrawnScene<RainScene> kRain = {100, drops, false};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kRain, window, message, wParam, lParam);
}
