#include "scale_motion.h"

Bounce NextBounce(Bounce bounce, int32_t width, int32_t height)
{
    if (width / 2 + bounce.dirX + bounce.posX < width)
        bounce.posX += bounce.dirX;
    else
        bounce.dirX = -1;
    if (bounce.dirX + bounce.posX >= 0)
        bounce.posX += bounce.dirX;
    else
        bounce.dirX = 1;

    if (height / 2 + bounce.dirY + bounce.posY < height)
        bounce.posY += bounce.dirY;
    else
        bounce.dirY = -1;
    // "> 0" where the horizontal test has ">= 0": the two part only at a position of 1 on the
    // way back, which never comes. From the start values a position is even while it grows and
    // odd while it falls, and the first test has just made it even, by a step or at a turn.
    if (bounce.dirY + bounce.posY > 0)
        bounce.posY += bounce.dirY;
    else
        bounce.dirY = 1;
    return bounce;
}

Trail TrailBehind(int32_t x, int32_t y, int32_t dirX, int32_t dirY, int32_t halfWidth, int32_t halfHeight)
{
    const int32_t left = x - 1;
    const int32_t right = x + halfWidth + 1;
    const int32_t top = y - 1;
    const int32_t bottom = y + halfHeight + 1;
    const int32_t column = dirX == 1 ? left : right;
    const int32_t row = dirY == 1 ? top : bottom;
    return {{column, top, column, bottom}, {left, row, right, row}};
}
