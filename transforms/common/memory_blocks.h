#pragma once
// The savers' memory for pictures and plans (memory_blocks.cpp), which test programs may put
// blocks of their own in place of.
#include <cstddef>

// BYTES zeroed bytes in locked, movable global memory; NULL when the memory is not there.
void* AllocateMemory(size_t bytes);
// Frees and forgets MEMORY; nothing when there is none.
void FreeMemory(void*& memory);
