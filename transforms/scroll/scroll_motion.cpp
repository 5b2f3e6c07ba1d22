/*
 * Advances the scroll one tick, with the offset and the step both wrapping at the height.
 */
#include "scroll_motion.h"

ScrollMotion NextScroll(ScrollMotion motion, int32_t height)
{
    return {(motion.step + motion.offset) % height, (motion.step + 1) % height};
}
