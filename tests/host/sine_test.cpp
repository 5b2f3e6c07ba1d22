// The savers' own sine against the C library's: within one unit in the last place, exact at
// the points that matter, of the right sign and symmetry all round, and the same to Turn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "sine.h"
#include "turn_motion.h"

namespace {

int64_t UnitsApart(double a, double b)
{
    int64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x > y ? x - y : y - x;
}

TEST(Sine, WithinOneUnitOfTheLibrarysOverEveryRangeTheReductionTakes)
{
    std::mt19937_64 draw(7);
    for (double range : {1e-9, 0.5, 0.8, 1.6, 4.0, 100.0, 1e5, 8e5}) {
        std::uniform_real_distribution<double> angles(-range, range);
        for (int i = 0; i < 200000; ++i) {
            const double x = angles(draw);
            ASSERT_LE(UnitsApart(Sine(x), std::sin(x)), 1) << std::hexfloat << x;
        }
    }
}

// Right beside a multiple of pi/2 most bits of x cancel in the reduction.
TEST(Sine, NextToMultiplesOfHalfPi)
{
    for (int k = 1; k < 20000; ++k) {
        double x = k * 1.5707963267948966;
        for (int i = 0; i < 3; ++i) {
            x = std::nextafter(x, 0.0);
            ASSERT_LE(UnitsApart(Sine(x), std::sin(x)), 1) << std::hexfloat << x;
        }
    }
}

TEST(Sine, ExactWhereItMust)
{
    EXPECT_EQ(Sine(0.0), 0.0);
    EXPECT_TRUE(std::signbit(Sine(-0.0)));
    EXPECT_EQ(Sine(1e-300), 1e-300);
    EXPECT_EQ(Sine(1.5707963267948966), 1.0);
    EXPECT_EQ(Sine(-1.5707963267948966), -1.0);
    for (double x : {0.1, 0.7853981633974483, 1.0, 2.5, 3.0, 10.0})
        EXPECT_EQ(Sine(-x), -Sine(x)) << x;
}

// The savers compute the sine themselves, without a C library; Turn's steps must still be
// those of the library's sine, for every inset of every window up to 7680 pixels wide.
TEST(Sine, TurnStepsAreThoseOfTheLibrarySineAtEveryWidth)
{
    for (int32_t width = 1; width <= 7680; ++width) {
        for (int32_t inset = 0; inset <= width / 2 + 1; ++inset) {
            const double angle = static_cast<double>(inset) / static_cast<double>(width) / 2.0 * 6.28318;
            const int32_t step = static_cast<int32_t>(std::sin(angle) * 19.0 + 1.0);
            ASSERT_EQ(NextTurnPosition(0, inset, width), step < 2 * width ? step : 0) << inset << " of " << width;
        }
    }
}

}  // namespace
