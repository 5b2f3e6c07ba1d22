#pragma once
// The platform's shrink of a picture in the stretch mode every DC starts with (BLACKONWHITE):
// the source pixels that fall on one destination pixel are ANDed together. Done in memory, it
// gives the same pixels as StretchBlt without the platform's per-pixel cost.
#include <cstdint>

// The destination pixel that source pixel I of a run of SOURCE_LENGTH falls on when the run
// shrinks to DEST_LENGTH (1 .. SOURCE_LENGTH): the one whose span holds the source pixel's
// centre, a centre on a border going to the lower one. A shrink to one pixel leaves the last
// source pixel out: -1.
constexpr int32_t ShrunkIndex(int32_t i, int32_t sourceLength, int32_t destLength)
{
    if (destLength == 1 && sourceLength > 1 && i == sourceLength - 1)
        return -1;
    return static_cast<int32_t>(((2 * static_cast<int64_t>(i) + 1) * destLength - 1) / (2 * static_cast<int64_t>(sourceLength)));
}

// Shrinks the SOURCE_WIDTH x SOURCE_HEIGHT picture SOURCE (rows of SOURCE_WIDTH pixels) to
// DEST_WIDTH x DEST_HEIGHT, each no larger than the source's, into DEST, whose rows are
// DEST_STRIDE pixels apart. An empty destination is left as it is.
void AndShrink(const uint32_t* source, int32_t sourceWidth, int32_t sourceHeight, uint32_t* dest, int32_t destStride,
               int32_t destWidth, int32_t destHeight);
