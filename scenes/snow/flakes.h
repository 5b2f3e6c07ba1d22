#pragma once
// Snowflakes falling from the top edge, each swaying a pixel around its own column.
#include <cstdint>

#include "scene_logic.h"

struct Flake {
    int32_t x;
    int32_t y;
    int32_t radius;  // also the fall per step
    int32_t phase;   // kFlakeFree, or where it sways: kFlakeOnItsColumn, kFlakeRight, kFlakeLeft
};

// A flake's phase: a free slot, or a falling flake on its own column or a pixel to one side.
constexpr int32_t kFlakeFree = 0;
constexpr int32_t kFlakeOnItsColumn = 1;
constexpr int32_t kFlakeRight = 2;
constexpr int32_t kFlakeLeft = 3;

constexpr int kFlakeSlots = 100;
constexpr Colour kFlakeColour = Rgb(255, 255, 255);
constexpr Colour kSnowBackground = Rgb(0, 0, 0);

void ClearFlakes(Flake (&flakes)[kFlakeSlots]);
void SpawnFlake(SceneCanvas& canvas, Flake& flake);
void EraseFlake(SceneCanvas& canvas, const Flake& flake);
void StepFlake(SceneCanvas& canvas, Flake& flake);

// One tick: each slot in turn moves its flake or, if free, may start one.
void StepSnow(SceneCanvas& canvas, Flake (&flakes)[kFlakeSlots]);

// Snow as a scene: what its window procedure and the tests of every scene run.
constexpr SceneLogic<Flake, kFlakeSlots> kSnowScene = {ClearFlakes, StepSnow, SceneColours::Plain};
