#include "drawn_scene.h"
#include "scenery.h"

static SceneryItem scenery[kMaxPanes][kScenerySlots];

// Ten steps a second.
static const DrawnScene<RailpaneScene> kRailpane = {100, scenery, false};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kRailpane, window, message, wParam, lParam);
}
