#pragma once
// The effects' random source: exactly 15 bits, 0..32767, whatever the C library offers.
#include <cstdint>

constexpr int kRand15Max = 32767;

int Rand15();
void SeedRand15(uint32_t seed);

// 0..n, reaching n only when the generator gives its maximum; n..0 for a negative n.
int RandomUpTo(int n);
