/*
 * Checks that Rand15 gives only values 0 to kRand15Max and that a seed fixes the sequence. It also
 * checks that two seeds give different starts.
 */
#include <gtest/gtest.h>

#include <set>

#include "random.h"

namespace {

TEST(Rand15, StaysWithinFifteenBitsAndReachesBothEnds)
{
    SeedRand15(12345);
    bool sawZero = false;
    bool sawMax = false;
    std::set<int> values;
    for (int i = 0; i < 2000000; ++i) {
        int value = Rand15();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, kRand15Max);
        sawZero |= value == 0;
        sawMax |= value == kRand15Max;
        values.insert(value);
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawMax);
    // All 32768 fifteen-bit values appear within two million draws.
    EXPECT_EQ(values.size(), 32768u);
}

TEST(Rand15, SameSeedSameSequence)
{
    SeedRand15(7);
    int first[5];
    for (int& v : first)
        v = Rand15();
    SeedRand15(7);
    for (int v : first)
        EXPECT_EQ(Rand15(), v);
}

TEST(Rand15, DifferentSeedsDiffer)
{
    SeedRand15(1);
    // Two draws make one 30-bit number, so a chance match between seeds is less likely.
    int a = Rand15() << 15 | Rand15();
    SeedRand15(2);
    int b = Rand15() << 15 | Rand15();
    EXPECT_NE(a, b);
}

}  // namespace
