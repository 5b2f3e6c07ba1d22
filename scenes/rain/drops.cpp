/*
 * Per-slot logic of rain, which StepSlots drives through kRainSlots: a drop starts a ring at a
 * random point, each step grows it and redraws it dimmer, and past kRetireRadius the slot frees
 * itself. A radius of 0 is the free mark that ClearDrops, StepDrop and DropSpreads share.
 */
#include "drops.h"

#include "random.h"
#include "scene_slots.h"

void ClearDrops(Drop (&drops)[kDropSlots])
{
    for (Drop& drop : drops)
        drop = Drop{0, 0, 0};
}

int32_t RingLevel(int32_t radius)
{
    // Radius 4 gives 46 * 255.0 / 50 = 234.6, truncated to 234; radius 49, the largest drawn,
    // gives 5.
    return static_cast<int32_t>((kRetireRadius - radius) * 255.0 / kRetireRadius);
}

void SpawnDrop(SceneCanvas& canvas, Drop& drop)
{
    ClientArea area = canvas.ReadClientArea();
    drop.x = RandomUpTo(area.right);
    drop.y = RandomUpTo(area.bottom);
    drop.radius = kStartRadius;
}

void EraseDrop(SceneCanvas& canvas, const Drop& drop)
{
    canvas.OutlineRing(DiscAround(drop.x, drop.y, drop.radius), kRainBackground);
}

void StepDrop(SceneCanvas& canvas, Drop& drop)
{
    // The ring grows before it is drawn, so from kStartRadius 1 it is drawn at 4, 7, ... 49; the
    // next step reaches 52 and frees the slot without drawing.
    drop.radius += kRingGrowth;
    if (drop.radius >= kRetireRadius) {
        drop.radius = 0;
        return;
    }
    int32_t level = RingLevel(drop.radius);
    canvas.OutlineRing(DiscAround(drop.x, drop.y, drop.radius), Rgb(0, level, level));
}

static bool DropSpreads(const Drop& drop)
{
    return drop.radius != 0;
}

// A free slot starts a drop about one tick in a hundred.
constexpr SlotRules<Drop> kRainSlots = {DropSpreads, 100, EraseDrop, SpawnDrop, StepDrop};

void StepRain(SceneCanvas& canvas, Drop (&drops)[kDropSlots])
{
    StepSlots(canvas, drops, kRainSlots);
}
