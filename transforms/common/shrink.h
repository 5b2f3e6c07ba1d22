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
    int32_t pictureWidth;  // the source picture's rows are this many pixels apart
    int32_t destWidth;     // the destination pixels the shrink makes; 0 when it makes none
    int32_t destHeight;
    int32_t* columns;      // where each destination column's run of source columns starts, and the last ends
    int32_t* rows;         // the same for the rows
    ShrinkSpan* spans;     // a destination row, left to right
    int32_t spanCount;
    bool pairs;            // no run is longer than two pixels across
};

// The bytes of memory that hold the plan of any shrink from a PICTURE_WIDTH x PICTURE_HEIGHT
// picture.
size_t ShrinkPlanBytes(int32_t pictureWidth, int32_t pictureHeight);

// Plans the shrink of the SOURCE_WIDTH x SOURCE_HEIGHT rectangle at the top left of a
// PICTURE_WIDTH x PICTURE_HEIGHT picture to DEST_WIDTH x DEST_HEIGHT, each no larger than the
// rectangle's, in MEMORY (ShrinkPlanBytes of the picture's size, 4-byte aligned). The rectangle
// may reach past the picture, as StretchBlt's source rectangle may reach past its bitmap; the
// platform then keeps the runs it would have had, leaves the pixels past the picture out of
// them, and draws no destination pixel whose run starts past it. The plan's destWidth and
// destHeight say how much it makes; a destination without pixels makes nothing.
ShrinkPlan PlanShrink(void* memory, int32_t pictureWidth, int32_t pictureHeight, int32_t sourceWidth,
                      int32_t sourceHeight, int32_t destWidth, int32_t destHeight);

// Destination rows FIRST_ROW to FIRST_ROW + ROW_COUNT - 1 of PLAN's shrink of the picture
// SOURCE, written into DEST, which receives FIRST_ROW, with rows DEST_STRIDE pixels apart. Rows
// the plan does not make are left out.
void AndShrinkRows(const ShrinkPlan& plan, const uint32_t* source, uint32_t* dest, int32_t destStride, int32_t firstRow,
                   int32_t rowCount);

// The whole destination.
inline void AndShrink(const ShrinkPlan& plan, const uint32_t* source, uint32_t* dest, int32_t destStride)
{
    AndShrinkRows(plan, source, dest, destStride, 0, plan.destHeight);
}
