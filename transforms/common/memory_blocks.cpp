// The savers' memory for pictures and plans: movable global memory, which every Windows has,
// locked for the block's life. Kept apart so that test programs can put blocks of their own in
// its place, which end at a page that faults.
#include "memory_blocks.h"

#include <windows.h>

void* AllocateMemory(size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (!handle)
        return nullptr;
    void* memory = GlobalLock(handle);
    if (!memory)
        GlobalFree(handle);
    return memory;
}

void FreeMemory(void*& memory)
{
    if (!memory)
        return;
    HGLOBAL handle = GlobalHandle(memory);
    GlobalUnlock(handle);
    GlobalFree(handle);
    memory = nullptr;
}
