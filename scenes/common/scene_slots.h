#pragma once
// The tick of a scene whose items come and go in a fixed array of slots: each slot in turn
// has its item erased and moved on or, if it is free, may start an item, which moves at once.
#include <cstddef>
#include <cstdint>

#include "random.h"
#include "scene_canvas.h"

template <typename Item>
struct SlotRules {
    bool (*inUse)(const Item& item);  // false for a free slot
    int startRange;  // a free slot starts an item when RandomUpTo(startRange) draws 1
    void (*erase)(SceneCanvas& canvas, const Item& item);
    void (*start)(SceneCanvas& canvas, Item& item);
    void (*move)(SceneCanvas& canvas, Item& item);
};

template <typename Item, size_t count>
void StepSlots(SceneCanvas& canvas, Item (&slots)[count], const SlotRules<Item>& rules)
{
    for (Item& item : slots) {
        if (rules.inUse(item)) {
            rules.erase(canvas, item);
            rules.move(canvas, item);
        } else if (RandomUpTo(rules.startRange) == 1) {
            rules.start(canvas, item);
            rules.move(canvas, item);
        }
    }
}
