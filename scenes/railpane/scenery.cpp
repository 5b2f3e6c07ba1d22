#include "scenery.h"

#include <cmath>

#include "random.h"
#include "scene_slots.h"

void ClearScenery(SceneryItem (&scenery)[kScenerySlots])
{
    for (SceneryItem& item : scenery) {
        item.x = 0;
        item.y = 0;
        item.radius = 0;
        item.active = 0;
    }
}

// Drawing the bound from a first draw favours small items: about one in nine has radius 1.
static int32_t DrawRadius()
{
    int a = RandomUpTo(400);
    int m = static_cast<int>(std::sqrt(static_cast<double>(a)));
    return RandomUpTo(m) + 1;
}

void SpawnItem(SceneCanvas& canvas, SceneryItem& item)
{
    ClientArea area = canvas.ReadClientArea();
    item.x = 0;
    item.radius = DrawRadius();
    // Where the window is lower than the floor, the range turns negative and the item runs
    // along or below the bottom edge.
    int32_t floor = kHeightPerRadius * item.radius;
    item.y = RandomUpTo(area.bottom - floor) + floor;
    item.shape = 0;
    item.active = 1;
}

void EraseItem(SceneCanvas& canvas, const SceneryItem& item)
{
    canvas.FillDisc(DiscAround(item.x, item.y, item.radius), kRailpaneBackground);
}

void StepItem(SceneCanvas& canvas, SceneryItem& item)
{
    ClientArea area = canvas.ReadClientArea();
    if (item.x >= area.right) {
        item.active = 0;
        return;
    }
    item.x += kSpeedPerRadius * item.radius;
    canvas.FillDisc(DiscAround(item.x, item.y, item.radius), kSceneryColour);
}

static bool ItemPasses(const SceneryItem& item)
{
    return item.active != 0;
}

// A free slot starts an item about one tick in a hundred.
constexpr SlotRules<SceneryItem> kRailpaneSlots = {ItemPasses, 100, EraseItem, SpawnItem, StepItem};

void StepRailpane(SceneCanvas& canvas, SceneryItem (&scenery)[kScenerySlots])
{
    StepSlots(canvas, scenery, kRailpaneSlots);
}
