/*
 * Railpane's window procedure: every message goes to the shared drawn-scene handler, which keeps
 * one scenery array per pane.
 */
#include "drawn_scene.h"
#include "scenery.h"

static SceneryItem scenery[kMaxPanes][kScenerySlots];

// Ten steps a second.
static const DrawnScene<SceneryItem, kScenerySlots> kRailpane = {100, kRailpaneScene, scenery, SceneArea::SaverWindow};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DrawnSceneProc(kRailpane, window, message, wParam, lParam);
}
