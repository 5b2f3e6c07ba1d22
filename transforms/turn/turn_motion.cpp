#include "turn_motion.h"

#include "sine.h"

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
    const double angle = static_cast<double>(inset) / static_cast<double>(width) / 2.0 * 6.28318;
    const int32_t step = static_cast<int32_t>(Sine(angle) * 19.0 + 1.0);
    turnPosition += step;
    return turnPosition >= 2 * width ? 0 : turnPosition;
}
