#pragma once
// The platform's shrink of a picture in the stretch mode every DC starts with (BLACKONWHITE):
// the source pixels that fall on one destination pixel are ANDed together. Done in memory, it
// gives the same pixels as StretchBlt without the platform's per-pixel cost. A shrink is
// planned once for its sizes, into memory its caller owns, and then made from the plan as
// often and in as many bands of rows as the caller likes, with nothing allocated.
#include <cstddef>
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

// A stretch of COUNT destination pixels in a row from DEST_X: a plain copy of as many source
// pixels from SOURCE_X where each takes one, or pixels whose runs are ANDed one by one.
struct ShrinkSpan {
    int32_t destX;
    int32_t sourceX;
    int32_t count;
    bool isCopy;
};

struct ShrinkPlan {
    int32_t sourceWidth;
    int32_t destWidth;   // 0 for an empty destination: nothing to make
    int32_t destHeight;
    int32_t* columns;    // where each destination column's run of source columns starts, and the last ends
    int32_t* rows;       // the same for the rows
    ShrinkSpan* spans;   // a destination row, left to right
    int32_t spanCount;
    bool pairs;          // no run is longer than two pixels across
};

// The bytes of memory that hold the plan of any shrink of a SOURCE_WIDTH x SOURCE_HEIGHT picture.
size_t ShrinkPlanBytes(int32_t sourceWidth, int32_t sourceHeight);

// Plans the shrink of a SOURCE_WIDTH x SOURCE_HEIGHT picture to DEST_WIDTH x DEST_HEIGHT, each
// no larger than the source's, in MEMORY (ShrinkPlanBytes of the source's size, 4-byte
// aligned). A destination without pixels plans an empty shrink.
ShrinkPlan PlanShrink(void* memory, int32_t sourceWidth, int32_t sourceHeight, int32_t destWidth, int32_t destHeight);

// Destination rows FIRST_ROW to FIRST_ROW + ROW_COUNT - 1 of PLAN's shrink of SOURCE (rows of
// the plan's source width), written into DEST, which receives FIRST_ROW, with rows DEST_STRIDE
// pixels apart. Rows outside the destination are left out.
void AndShrinkRows(const ShrinkPlan& plan, const uint32_t* source, uint32_t* dest, int32_t destStride, int32_t firstRow,
                   int32_t rowCount);

// The whole destination.
inline void AndShrink(const ShrinkPlan& plan, const uint32_t* source, uint32_t* dest, int32_t destStride)
{
    AndShrinkRows(plan, source, dest, destStride, 0, plan.destHeight);
}
