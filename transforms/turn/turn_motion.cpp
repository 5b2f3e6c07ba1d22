#include "turn_motion.h"

#include "sine.h"

// The pace of a turn: as the card's inset goes from 0 to half the width, the angle goes from 0
// to half a full circle (written 6.28318, as the description writes it), and the card moves
// the sine of that angle times 19 columns a tick, plus the one it always moves: 1 at its
// widest and narrowest, 20 at most in between.
constexpr double kFullCircle = 6.28318;
constexpr double kMostColumnsBeyondOne = 19.0;

TurnFrame TurnFrameAt(int32_t turnPosition, int32_t width)
{
    // The picture changes sides at the narrowest moments.
    if (turnPosition < width / 2)
        return {turnPosition, false};
    if (turnPosition < width)
        return {width - turnPosition, true};
    if (turnPosition < 3 * width / 2)
        return {turnPosition - width, true};
    return {2 * width - turnPosition, false};
}

int32_t NextTurnPosition(int32_t turnPosition, int32_t inset, int32_t width)
{
    // A window without columns has no card to turn, and its pace would be 0 / 0.
    if (width <= 0)
        return 0;
    const double angle = static_cast<double>(inset) / static_cast<double>(width) / 2.0 * kFullCircle;
    const int32_t step = static_cast<int32_t>(Sine(angle) * kMostColumnsBeyondOne + 1.0);
    turnPosition += step;
    return turnPosition >= 2 * width ? 0 : turnPosition;
}
