#include "random.h"

// A linear congruential generator whose upper bits give 15 bits per draw: the multiplier and
// increment of the 15-bit generator the effects' random draws are defined with, and its start
// before a seed.
static const uint32_t kMultiplier = 214013u;
static const uint32_t kIncrement = 2531011u;
static const int kDrawShift = 16;
static uint32_t rand15State = 1;

void SeedRand15(uint32_t seed)
{
    rand15State = seed;
}

int Rand15()
{
    rand15State = rand15State * kMultiplier + kIncrement;
    return static_cast<int>((rand15State >> kDrawShift) & kRand15Max);
}
