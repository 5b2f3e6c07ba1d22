#pragma once
// The view from a moving vehicle: discs pass from left to right, the nearer (larger) ones
// lower in the window and faster.
#include <cstdint>

#include "scene_logic.h"

struct SceneryItem {
    int32_t x;
    int32_t y;
    int32_t radius;  // the item moves 4 pixels per step for every pixel of radius
    int32_t shape;   // always 0, a disc
    int32_t active;  // 0 marks a free slot
};

constexpr int kScenerySlots = 200;
constexpr int32_t kSpeedPerRadius = 4;
constexpr int32_t kHeightPerRadius = 20;  // an item keeps this many radii below the top edge
constexpr Colour kSceneryColour = Rgb(255, 255, 255);
constexpr Colour kRailpaneBackground = Rgb(0, 0, 0);

// Frees every slot; shape is left as it is.
void ClearScenery(SceneryItem (&scenery)[kScenerySlots]);

void SpawnItem(SceneCanvas& canvas, SceneryItem& item);
void EraseItem(SceneCanvas& canvas, const SceneryItem& item);
void StepItem(SceneCanvas& canvas, SceneryItem& item);

// One tick: each slot in turn moves its item or, if free, may start one.
void StepRailpane(SceneCanvas& canvas, SceneryItem (&scenery)[kScenerySlots]);

// Railpane as a scene: what its window procedure and the tests of every scene run.
constexpr SceneLogic<SceneryItem, kScenerySlots> kRailpaneScene = {ClearScenery, StepRailpane, SceneColours::Plain};
