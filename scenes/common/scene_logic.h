#pragma once
// What a drawn scene's logic is to everything that runs a scene without knowing which one: its
// items, the function that frees them all, the one that moves them on by a tick, and whether
// it asks for palette-relative colours. Each scene's header names its own (NAMEScene), so that
// the scenes' window procedure, the fuzzer and the tests that run every scene of the list take
// it from there.
#include "scene_canvas.h"

template <typename ItemType, int itemCount, void (*clearItems)(ItemType (&)[itemCount]),
          void (*stepItems)(SceneCanvas&, ItemType (&)[itemCount]), bool asksPaletteColours = false>
struct SceneLogic {
    using Item = ItemType;
    static constexpr int count = itemCount;
    static constexpr bool paletteColours = asksPaletteColours;

    static void Clear(Item (&items)[count]) { clearItems(items); }
    static void Step(SceneCanvas& canvas, Item (&items)[count]) { stepItems(canvas, items); }
};
