#include "sine.h"

#include <cstdint>

namespace {

// pi/2 in pieces of 33 bits, each with the rest of pi/2 after it rounded to a double: n times
// a piece is exact for n below 2^20, so x - n * pi/2 keeps its bits where it cancels.
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kHalfPi1 = 0x1.921fb544p+0;
constexpr double kHalfPi1Rest = 0x1.0b4611a626331p-34;
constexpr double kHalfPi2 = 0x1.0b4611a6p-34;
constexpr double kHalfPi2Rest = 0x1.3198a2e037073p-69;
constexpr double kHalfPi3 = 0x1.3198a2ep-69;
constexpr double kHalfPi3Rest = 0x1.b839a252049c1p-104;
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;

// Minimax polynomials for sine and cosine on [-pi/4, pi/4].
constexpr double kS1 = -0x1.5555555555549p-3;
constexpr double kS2 = 0x1.111111110f8a6p-7;
constexpr double kS3 = -0x1.a01a019c161d5p-13;
constexpr double kS4 = 0x1.71de357b1fe7dp-19;
constexpr double kS5 = -0x1.ae5e68a2b9cebp-26;
constexpr double kS6 = 0x1.5d93a5acfd57cp-33;
constexpr double kC1 = 0x1.555555555554cp-5;
constexpr double kC2 = -0x1.6c16c16c15177p-10;
constexpr double kC3 = 0x1.a01a019cb1590p-16;
constexpr double kC4 = -0x1.27e4f809c52adp-22;
constexpr double kC5 = 0x1.1ee9ebdb4b1c4p-29;
constexpr double kC6 = -0x1.8fae9be8838d4p-37;

double Magnitude(double x)
{
    return x < 0 ? -x : x;
}

// sin(x + tail) for |x| <= pi/4, where TAIL is below half a unit in the last place of x.
double SineNearZero(double x, double tail)
{
    const double z = x * x;
    const double v = z * x;
    const double r = kS2 + z * (kS3 + z * (kS4 + z * (kS5 + z * kS6)));
    return x - ((z * (0.5 * tail - v * r) - tail) - v * kS1);
}

uint64_t BitsOf(double x)
{
    uint64_t bits;
    __builtin_memcpy(&bits, &x, sizeof bits);
    return bits;
}

int32_t ExponentOf(double x)
{
    return static_cast<int32_t>(BitsOf(x) >> 52 & 0x7FF);
}

// The top 21 bits of X's significand: 1 minus such a value is exact.
double TopBits(double x)
{
    const uint64_t bits = BitsOf(x) & 0xFFFFFFFF00000000u;
    __builtin_memcpy(&x, &bits, sizeof bits);
    return x;
}

// cos(x + tail) for |x| <= pi/4. Away from 0 a part of x^2 / 2 is taken off 1 first, exactly,
// so that the rest rounds only once.
double CosineNearZero(double x, double tail)
{
    const double z = x * x;
    const double r = z * (kC1 + z * (kC2 + z * (kC3 + z * (kC4 + z * (kC5 + z * kC6)))));
    const double m = Magnitude(x);
    if (m < 0.3)
        return 1.0 - (0.5 * z - (z * r - x * tail));
    const double q = m > 0.78125 ? 0.28125 : TopBits(m * 0.25);
    const double half = 0.5 * z - q;
    return (1.0 - q) - (half - (z * r - x * tail));
}

}  // namespace

double Sine(double x)
{
    const double m = Magnitude(x);
    if (m <= kQuarterPi)
        return SineNearZero(x, 0.0);

    // m = n * pi/2 + reduced + tail, |reduced| <= pi/4. Where m lies close to a multiple of
    // pi/2 the subtraction cancels most bits, and more pieces of pi/2 are taken off.
    const int32_t n = static_cast<int32_t>(m * kTwoOverPi + 0.5);
    const double fn = n;
    double r = m - fn * kHalfPi1;
    double w = fn * kHalfPi1Rest;
    double reduced = r - w;
    if (ExponentOf(m) - ExponentOf(reduced) > 16) {
        double t = r;
        w = fn * kHalfPi2;
        r = t - w;
        w = fn * kHalfPi2Rest - ((t - r) - w);
        reduced = r - w;
        if (ExponentOf(m) - ExponentOf(reduced) > 49) {
            t = r;
            w = fn * kHalfPi3;
            r = t - w;
            w = fn * kHalfPi3Rest - ((t - r) - w);
            reduced = r - w;
        }
    }
    const double tail = (r - reduced) - w;

    double value;
    switch (n & 3) {
    case 0: value = SineNearZero(reduced, tail); break;
    case 1: value = CosineNearZero(reduced, tail); break;
    case 2: value = -SineNearZero(reduced, tail); break;
    default: value = -CosineNearZero(reduced, tail); break;
    }
    return x < 0 ? -value : value;
}
