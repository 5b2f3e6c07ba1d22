#include "spot_motion.h"

// One axis: on towards the far edge while the spot's square fits short of it, back towards 0
// while it lies beyond 0.
static void Move(int32_t& position, bool& backward, int32_t size, int32_t step)
{
    if (!backward) {
        if (size >= position + kSpotSize) {
            position += step;
        } else {
            backward = true;
            position -= step;
        }
    } else {
        if (position > 0) {
            position -= step;
        } else {
            backward = false;
            position += step;
        }
    }
}

Spot NextSpot(Spot spot, int32_t width, int32_t height)
{
    Move(spot.x, spot.leftward, width, kSpotStepX);
    Move(spot.y, spot.upward, height, kSpotStepY);
    return spot;
}
