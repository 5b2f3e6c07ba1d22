#pragma once
// What the tests shared by every drawn scene need to know of the one linked in: each scene's
// test file defines kScene.
#include <gtest/gtest.h>

#include <cstdint>

#include "gdi_count.h"

struct SceneLimits {
    // Objects one tick may create at most, by what the scene draws per live object.
    int pensPerTick;
    int brushesPerTick;
    // Objects the busiest tick of a long run creates at least: proof that the run had many
    // objects alive at once, not an empty screen.
    int busiestTickCreates;
    // A finer rule on one tick's creations, where the scene has one; null otherwise.
    ::testing::AssertionResult (*tickRule)(const GdiTally& tick);
    // Bitmaps the scene keeps from the tick that makes them until its window goes (pictures it
    // copies instead of drawing), made and filled in memory DCs of the tick's own.
    int keptBitmaps = 0;
};

extern const SceneLimits kScene;

// Seeds that give every scene a busy, fixed run.
constexpr uint32_t kSceneSeed = 20240607;
