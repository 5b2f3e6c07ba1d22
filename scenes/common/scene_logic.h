#pragma once
// What a drawn scene's logic is to everything that runs a scene without knowing which one: its
// items, the function that frees them all, the one that moves them on by a tick, and the
// colours it asks for. Each scene's header declares its own (kNameScene), so that the scenes'
// window procedure, the fuzzer and the tests that run every scene of the list take it from
// there.
#include "scene_canvas.h"

// Whether a scene asks for its colours as they are, or relative to the screen's palette
// (Star's sparkles: the fuzzer lets only such a scene ask for them so).
enum class SceneColours { Plain, PaletteRelative };

template <typename ItemType, int itemCount>
struct SceneLogic {
    using Item = ItemType;
    static constexpr int count = itemCount;

    void (*clear)(Item (&items)[itemCount]);
    void (*step)(SceneCanvas& canvas, Item (&items)[itemCount]);
    SceneColours colours;
};
