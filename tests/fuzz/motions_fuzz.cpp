// Any window size through the moving transforms' motions. The size is the client rectangle of
// the saver window, which in a preview is as large as the display settings make its parent,
// nothing at all included; Beamspot and Scale read it afresh every tick, so it may change
// under them. Every step must stay defined, and while the size holds, each motion keeps its
// picture where its window can show it.
//
// Input: up to four segments of three 16-bit words, the window's width and height and the
// ticks they hold (up to 255); Turn and Scroll keep the first size, as they take it once.
#include "fuzz_input.h"
#include "scale_motion.h"
#include "scroll_motion.h"
#include "spot_motion.h"
#include "turn_motion.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct Size {
    int32_t width;
    int32_t height;
};

uint16_t Half(FuzzInput& input)
{
    return static_cast<uint16_t>(input.Byte() << 8 | input.Byte());
}

// Turn: the position runs round both sides of the card and back to 0, each band of black no
// wider than half the window (the odd column of an odd width aside).
void CheckTurn(Size size, int32_t& position, int ticks)
{
    const int32_t width = size.width;
    for (int i = 0; i < ticks; ++i) {
        const TurnFrame frame = TurnFrameAt(position, width);
        const int32_t next = NextTurnPosition(position, frame.inset, width);
        if (width <= 0) {
            position = next;
            continue;
        }
        FUZZ_CHECK(position >= 0 && position < 2 * width);
        FUZZ_CHECK(frame.inset >= 0 && 2 * frame.inset <= width + 1);
        FUZZ_CHECK(next == 0 || (next > position && next <= position + 20));
        position = next;
    }
}

// Scroll: the picture's top row lands inside the window, and the two bands cover the window's
// rows once, from the picture's rows in order.
void CheckScroll(Size size, ScrollMotion& motion, int ticks)
{
    const int32_t height = size.height;
    if (height <= 0)
        return;  // no rows: the effect takes no step
    for (int i = 0; i < ticks; ++i) {
        FUZZ_CHECK(motion.offset >= 0 && motion.offset < height);
        FUZZ_CHECK(motion.step >= 0 && motion.step < std::max(height, 2));  // the start's 1 too
        const ScrollBand upper = UpperBand(motion.offset, height);
        const ScrollBand lower = LowerBand(motion.offset, height);
        FUZZ_CHECK(upper.pictureTop == 0 && upper.windowTop == motion.offset && upper.rows > 0);
        FUZZ_CHECK(lower.windowTop == 0 && lower.rows == motion.offset && lower.pictureTop == upper.rows);
        FUZZ_CHECK(upper.windowTop + upper.rows == height && lower.pictureTop + lower.rows == height);
        motion = NextScroll(motion, height);
    }
}

// Beamspot: the spot's square turns back at most one step past either edge, or past 0 where
// the window is narrower than the spot.
void CheckSpot(Size size, bool sizeHeld, Spot& spot, int ticks)
{
    for (int i = 0; i < ticks; ++i) {
        spot = NextSpot(spot, size.width, size.height);
        if (!sizeHeld)
            continue;
        FUZZ_CHECK(spot.x >= -kSpotStepX && spot.x <= std::max(size.width - kSpotSize, 0) + kSpotStepX);
        FUZZ_CHECK(spot.y >= -kSpotStepY && spot.y <= std::max(size.height - kSpotSize, 0) + kSpotStepY);
    }
}

// Scale: every shrinking size lies between half and all of the window, and the half-size
// picture then bounces without leaving the window.
void CheckScale(Size size, bool sizeHeld, Bounce& bounce, int ticks)
{
    for (int32_t k = 0; k < kShrinkTicks; ++k) {
        for (int32_t side : {size.width, size.height}) {
            const int32_t shrunk = ShrunkSize(k, side);
            FUZZ_CHECK(shrunk >= side / 2 && shrunk <= side);
        }
    }
    for (int i = 0; i < ticks; ++i) {
        const Trail trail = TrailBehind(bounce.posX, bounce.posY, bounce.dirX, bounce.dirY, size.width / 2,
                                        size.height / 2);
        FUZZ_CHECK(trail.vertical.fromX == trail.vertical.toX && trail.horizontal.fromY == trail.horizontal.toY);
        bounce = NextBounce(bounce, size.width, size.height);
        FUZZ_CHECK((bounce.dirX == 1 || bounce.dirX == -1) && (bounce.dirY == 1 || bounce.dirY == -1));
        if (!sizeHeld || size.width < 2 || size.height < 2)
            continue;
        FUZZ_CHECK(bounce.posX >= 0 && bounce.posX + size.width / 2 <= size.width);
        FUZZ_CHECK(bounce.posY >= 0 && bounce.posY + size.height / 2 <= size.height);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    int32_t turnPosition = 0;
    ScrollMotion scroll = kScrollStart;
    Spot spot = kSpotStart;
    Bounce bounce = kBounceStart;
    Size first = {0, 0};
    for (int segment = 0; segment == 0 || (segment < 4 && input.restSize() >= 6); ++segment) {
        const Size now = {Half(input), Half(input)};
        const int ticks = Half(input) % 256;
        if (segment == 0)
            first = now;
        CheckTurn(first, turnPosition, ticks);
        CheckScroll(first, scroll, ticks);
        CheckSpot(now, segment == 0, spot, ticks);
        CheckScale(now, segment == 0, bounce, ticks);
    }
    return 0;
}
