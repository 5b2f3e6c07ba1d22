#pragma once
// The blocks the effects allocate, in the test programs: each ends right where a page that
// faults begins, so that a read or a write one byte past a block stops the program at once
// instead of passing unseen. Linked in place of the savers' own blocks.

// How many blocks are allocated and not yet freed: a figure that must not grow.
int LiveGuardedBlocks();
// While REFUSE is true, every allocation fails, as on a machine without the memory.
void RefuseGuardedBlocks(bool refuse);
