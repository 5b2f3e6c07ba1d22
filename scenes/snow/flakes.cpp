#include "flakes.h"

#include "random.h"
#include "scene_slots.h"

void ClearFlakes(Flake (&flakes)[kFlakeSlots])
{
    for (Flake& flake : flakes)
        flake = Flake{0, 0, 0, 0};
}

void SpawnFlake(SceneCanvas& canvas, Flake& flake)
{
    ClientArea area = canvas.ReadClientArea();
    flake.x = RandomUpTo(area.right);
    flake.y = 0;
    flake.radius = RandomUpTo(3) + 2;
    flake.phase = 1;
}

void EraseFlake(SceneCanvas& canvas, const Flake& flake)
{
    canvas.FillDisc(DiscAround(flake.x, flake.y, flake.radius), kSnowBackground);
}

static void Sway(Flake& flake)
{
    switch (flake.phase) {
    case 1: {
        int k = RandomUpTo(6);
        if (k == 0) {
            flake.x += 1;
            flake.phase = 2;
        } else if (k == 1) {
            flake.x -= 1;
            flake.phase = 3;
        }
        break;
    }
    case 2:
        if (RandomUpTo(4) == 0) {
            flake.x -= 1;
            flake.phase = 1;
        }
        break;
    case 3:
        if (RandomUpTo(4) == 0) {
            flake.x += 1;
            flake.phase = 1;
        }
        break;
    }
}

void StepFlake(SceneCanvas& canvas, Flake& flake)
{
    ClientArea area = canvas.ReadClientArea();
    if (flake.y >= area.bottom) {
        flake.phase = 0;
        return;
    }
    flake.y += flake.radius;
    Sway(flake);
    canvas.FillDisc(DiscAround(flake.x, flake.y, flake.radius), kFlakeColour);
}

// A free slot starts a flake about one tick in five hundred.
constexpr SlotRules<Flake> kSnowSlots = {&Flake::phase, 500, EraseFlake, SpawnFlake, StepFlake};

void StepSnow(SceneCanvas& canvas, Flake (&flakes)[kFlakeSlots])
{
    StepSlots(canvas, flakes, kSnowSlots);
}
