/*
 * Hands out memory blocks that end flush against an inaccessible guard page, counts those not yet
 * freed, and has a switch that makes every allocation fail.
 */
#include "guarded_blocks.h"

#include <windows.h>

#include "memory_blocks.h"

static int liveBlocks;
static bool refusing;

static SIZE_T PageSize()
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    return system.dwPageSize;
}

// The block is the end of the pages before the guard, which VirtualAlloc hands out zeroed.
void* AllocateMemory(size_t bytes)
{
    if (bytes == 0 || refusing)
        return nullptr;
    const SIZE_T page = PageSize();
    // With 4096-byte pages, 5000 bytes take 2 pages plus the guard, and the block starts at base +
    // 3192, ending at the guard at base + 8192.
    const SIZE_T pages = (bytes + page - 1) / page;
    char* base = static_cast<char*>(VirtualAlloc(nullptr, (pages + 1) * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (!base)
        return nullptr;
    DWORD previous;
    if (!VirtualProtect(base + pages * page, page, PAGE_NOACCESS, &previous)) {
        VirtualFree(base, 0, MEM_RELEASE);
        return nullptr;
    }
    ++liveBlocks;
    return base + pages * page - bytes;
}

void FreeMemory(void*& memory)
{
    if (!memory)
        return;
    const UINT_PTR start = reinterpret_cast<UINT_PTR>(memory);
    // A block starts less than one page past base, so rounding its address down to a page gives
    // base back: 3192 rounds to 0.
    VirtualFree(reinterpret_cast<void*>(start - start % PageSize()), 0, MEM_RELEASE);
    --liveBlocks;
    memory = nullptr;
}

int LiveGuardedBlocks()
{
    return liveBlocks;
}

void RefuseGuardedBlocks(bool refuse)
{
    refusing = refuse;
}
