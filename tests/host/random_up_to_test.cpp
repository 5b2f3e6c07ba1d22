/*
 * Feeds RandomUpTo one scripted draw per case. Every expected result equals draw × n ÷ 32767
 * truncated toward zero. For example, 66 × 500 = 33000, which divided by 32767 gives 1.
 */
#include <gtest/gtest.h>

#include "random.h"
#include "scripted_random.h"

namespace {

struct UpToCase {
    int drawn;
    int n;
    int result;
};

class RandomUpToTest : public testing::TestWithParam<UpToCase> {};

TEST_P(RandomUpToTest, ScalesTheDrawAndTruncatesTowardZero)
{
    const UpToCase& c = GetParam();
    // One scripted draw is all that RandomUpTo may use here.
    ScriptRand15({c.drawn});
    EXPECT_EQ(RandomUpTo(c.n), c.result);
}

INSTANTIATE_TEST_SUITE_P(Table, RandomUpToTest, testing::Values(
    UpToCase{0, 500, 0},
    UpToCase{65, 500, 0},
    UpToCase{66, 500, 1},      // the first draw that starts a flake
    UpToCase{131, 500, 1},
    UpToCase{132, 500, 2},
    UpToCase{32766, 3, 2},
    UpToCase{32767, 3, 3},     // only the maximum reaches n
    UpToCase{32767, 1920, 1920},
    UpToCase{32766, 1920, 1919},
    UpToCase{16384, 0, 0},
    UpToCase{32767, -20, -20},
    UpToCase{16384, -20, -10},
    UpToCase{1, -20, 0},       // toward zero, not down
    UpToCase{32767, 65535, 65535}));

}  // namespace
