#pragma once
// Raindrops seen from above: each strike spreads as a ring that grows and fades to black.
#include <cstdint>

#include "scene_logic.h"

struct Drop {
    int32_t x;
    int32_t y;
    int32_t radius;  // of the ring last drawn; 0 marks a free slot
};

constexpr int kDropSlots = 100;
constexpr int32_t kStartRadius = 1;
constexpr int32_t kRingGrowth = 3;
constexpr int32_t kRetireRadius = 50;
constexpr Colour kRainBackground = Rgb(0, 0, 0);

void ClearDrops(Drop (&drops)[kDropSlots]);

// How bright a ring of this radius is: full cyan at the strike, black at the retiring radius.
int32_t RingLevel(int32_t radius);

void SpawnDrop(SceneCanvas& canvas, Drop& drop);
void EraseDrop(SceneCanvas& canvas, const Drop& drop);
void StepDrop(SceneCanvas& canvas, Drop& drop);

// One tick: each slot in turn grows its ring or, if free, may start a drop.
void StepRain(SceneCanvas& canvas, Drop (&drops)[kDropSlots]);

// Rain as a scene: what its window procedure and the tests of every scene run.
constexpr SceneLogic<Drop, kDropSlots> kRainScene = {ClearDrops, StepRain, SceneColours::Plain};
