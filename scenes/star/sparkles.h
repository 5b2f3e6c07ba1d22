#pragma once
// Coloured crosses that light up at random places, swell and shrink over five steps while
// drifting down to the left, then go out.
#include <cstdint>

#include "scene_logic.h"

struct Sparkle {
    int32_t x;
    int32_t y;
    Colour colour;  // palette-relative: matched to the nearest palette entry on a palette display
    int32_t phase;  // 0 free, 1..5 the frame shown last
};

constexpr int kSparkleSlots = 100;

// PALETTERGB: an RGB value with the palette-relative flag set.
constexpr Colour PaletteRgb(uint32_t red, uint32_t green, uint32_t blue)
{
    return 0x02000000 | Rgb(red, green, blue);
}

// Frees every slot; the colours are left as they are.
void ClearSparkles(Sparkle (&sparkles)[kSparkleSlots]);
void DrawSparkle(SceneCanvas& canvas, const Sparkle& sparkle);
void EraseSparkle(SceneCanvas& canvas, const Sparkle& sparkle);

// One step: each slot in turn erases, drifts and redraws its sparkle or, if free, may light one.
void StepStar(SceneCanvas& canvas, Sparkle (&sparkles)[kSparkleSlots]);

// Star as a scene: what its window procedure and the tests of every scene run.
constexpr SceneLogic<Sparkle, kSparkleSlots> kStarScene = {ClearSparkles, StepStar, SceneColours::PaletteRelative};
