/*
 * Star's step, which loops over its slots itself: a lit sparkle is erased with a black cross of
 * the largest arm, drifts a pixel left and down, then either goes out after phase 5 or moves to
 * its next frame and is drawn again. A free slot lights at a random point and colour when Rand15
 * falls below kSpawnBelow.
 */
#include "sparkles.h"

#include "random.h"

// Arm half-lengths of the frames shown in phases 1..5; the erase cross covers the largest.
constexpr int32_t kFrameHalfLengths[] = {1, 2, 4, 2, 1};
constexpr int32_t kEraseHalfLength = 4;
constexpr int kSpawnBelow = 6553;  // about one draw in five lights a free slot

void ClearSparkles(Sparkle (&sparkles)[kSparkleSlots])
{
    for (Sparkle& sparkle : sparkles) {
        sparkle.x = 0;
        sparkle.y = 0;
        sparkle.phase = 0;
    }
}

void DrawSparkle(SceneCanvas& canvas, const Sparkle& sparkle)
{
    // Phase 1..5 indexes frames 0..4, so phase must not be 0 here; StepStar draws only after
    // setting it to 1..5.
    canvas.Cross(sparkle.x, sparkle.y, kFrameHalfLengths[sparkle.phase - 1], sparkle.colour);
}

void EraseSparkle(SceneCanvas& canvas, const Sparkle& sparkle)
{
    canvas.Cross(sparkle.x, sparkle.y, kEraseHalfLength, Rgb(0, 0, 0));
}

static void LightSparkle(Sparkle& sparkle, const ClientArea& area)
{
    sparkle.x = RandomUpTo(area.right);
    sparkle.y = RandomUpTo(area.bottom);
    // The draws come green, red, blue in this order; swapping them changes the colours a given
    // random sequence gives.
    int green = RandomUpTo(255);
    int red = RandomUpTo(255);
    int blue = RandomUpTo(255);
    sparkle.colour = PaletteRgb(red, green, blue);
    sparkle.phase = 1;
}

void StepStar(SceneCanvas& canvas, Sparkle (&sparkles)[kSparkleSlots])
{
    const ClientArea area = canvas.ReadClientArea();
    for (Sparkle& sparkle : sparkles) {
        if (sparkle.phase != 0) {
            // The erase comes before the drift, so the black cross covers the old frame where it
            // was drawn.
            EraseSparkle(canvas, sparkle);
            sparkle.x -= 1;
            sparkle.y += 1;
            // The frame of phase 5 is erased and not redrawn: the sparkle shows arms 1, 2, 4, 2,
            // 1, then frees its slot.
            if (sparkle.phase == 5) {
                sparkle.phase = 0;
            } else {
                sparkle.phase += 1;
                DrawSparkle(canvas, sparkle);
            }
        } else if (Rand15() < kSpawnBelow) {
            LightSparkle(sparkle, area);
            DrawSparkle(canvas, sparkle);
        }
    }
}
