#include "random.h"

int RandomUpTo(int n)
{
    // The product is taken in integers, the division in floating point.
    return static_cast<int>((Rand15() * n) / static_cast<double>(kRand15Max));
}
