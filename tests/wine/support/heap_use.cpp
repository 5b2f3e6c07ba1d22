#include "heap_use.h"

std::ostream& operator<<(std::ostream& out, const HeapUse& use)
{
    return out << use.bytes << " bytes in " << use.blocks << " blocks";
}

HeapUse MeasureHeaps()
{
    // On the stack: a list on a heap would be counted in one measure and not the other.
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(64, heaps);
    HeapUse use;
    for (DWORD i = 0; i < count && i < 64; ++i) {
        if (!HeapLock(heaps[i]))
            continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[i], &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
                use.bytes += entry.cbData;
                ++use.blocks;
            }
        }
        HeapUnlock(heaps[i]);
    }
    return use;
}
