#include "random.h"

// A linear congruential generator whose upper bits give 15 bits per draw.
static uint32_t rand15State = 1;

void SeedRand15(uint32_t seed)
{
    rand15State = seed;
}

int Rand15()
{
    rand15State = rand15State * 214013u + 2531011u;
    return static_cast<int>((rand15State >> 16) & kRand15Max);
}
