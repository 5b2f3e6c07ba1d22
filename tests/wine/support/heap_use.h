#pragma once
// What the process holds on its heaps, every heap walked block by block: a figure to compare
// before and after a long run, in which any growth is a leak.
#include <windows.h>

#include <ostream>

struct HeapUse {
    unsigned long long bytes = 0;  // in blocks that are in use
    unsigned long long blocks = 0;

    bool operator==(const HeapUse& other) const { return bytes == other.bytes && blocks == other.blocks; }
};

std::ostream& operator<<(std::ostream& out, const HeapUse& use);

// The blocks in use on every heap of the process now.
HeapUse MeasureHeaps();
