/*
 * Per-slot logic of snow, which StepSlots drives through kSnowSlots: a flake starts on the top
 * edge at a random column, falls its own radius each step while Sway moves it a pixel off its
 * column and back, and frees its slot once it has reached the bottom edge. A phase of kFlakeFree
 * is the free mark that FlakeFalls reads.
 */
#include "flakes.h"

#include "random.h"
#include "scene_slots.h"

void ClearFlakes(Flake (&flakes)[kFlakeSlots])
{
    for (Flake& flake : flakes)
        flake = Flake{0, 0, 0, kFlakeFree};
}

void SpawnFlake(SceneCanvas& canvas, Flake& flake)
{
    ClientArea area = canvas.ReadClientArea();
    flake.x = RandomUpTo(area.right);
    flake.y = 0;
    flake.radius = RandomUpTo(3) + 2;
    flake.phase = kFlakeOnItsColumn;
}

void EraseFlake(SceneCanvas& canvas, const Flake& flake)
{
    canvas.FillDisc(DiscAround(flake.x, flake.y, flake.radius), kSnowBackground);
}

// A three-state walk that keeps x within one pixel of the spawn column: from the column a draw of
// 0 moves right and a draw of 1 moves left, and from either side a draw of 0 moves back.
static void Sway(Flake& flake)
{
    switch (flake.phase) {
    case kFlakeOnItsColumn: {
        int k = RandomUpTo(6);
        if (k == 0) {
            flake.x += 1;
            flake.phase = kFlakeRight;
        } else if (k == 1) {
            flake.x -= 1;
            flake.phase = kFlakeLeft;
        }
        break;
    }
    case kFlakeRight:
        if (RandomUpTo(4) == 0) {
            flake.x -= 1;
            flake.phase = kFlakeOnItsColumn;
        }
        break;
    case kFlakeLeft:
        if (RandomUpTo(4) == 0) {
            flake.x += 1;
            flake.phase = kFlakeOnItsColumn;
        }
        break;
    }
}

void StepFlake(SceneCanvas& canvas, Flake& flake)
{
    ClientArea area = canvas.ReadClientArea();
    // The bottom check comes before the move, so the last disc drawn can reach past the bottom
    // edge.
    if (flake.y >= area.bottom) {
        flake.phase = kFlakeFree;
        return;
    }
    // Fall first, then sway, then draw at the new place.
    flake.y += flake.radius;
    Sway(flake);
    canvas.FillDisc(DiscAround(flake.x, flake.y, flake.radius), kFlakeColour);
}

static bool FlakeFalls(const Flake& flake)
{
    return flake.phase != kFlakeFree;
}

// A free slot starts a flake about one tick in five hundred.
constexpr SlotRules<Flake> kSnowSlots = {FlakeFalls, 500, EraseFlake, SpawnFlake, StepFlake};

void StepSnow(SceneCanvas& canvas, Flake (&flakes)[kFlakeSlots])
{
    StepSlots(canvas, flakes, kSnowSlots);
}
