#include "shrink.h"

#include <cstring>

namespace {

// Where the runs of source pixels start that fall on the destination pixels, as many as start
// inside a picture of PICTURE_LENGTH pixels, and where the last of them ends, into RUNS; returns
// how many they are. Source pixel i of SOURCE_LENGTH falls on ((2i + 1) * DEST_LENGTH - 1)
// divided by 2 * SOURCE_LENGTH (ShrunkIndex); the quotient grows by at most one from one pixel to
// the next, so the remainder alone tells where it does.
int32_t PlanRuns(int32_t pictureLength, int32_t sourceLength, int32_t destLength, int32_t* runs)
{
    const int32_t inside = sourceLength < pictureLength ? sourceLength : pictureLength;
    if (inside <= 0 || destLength <= 0)
        return 0;
    const int64_t divisor = 2 * static_cast<int64_t>(sourceLength);
    int64_t remainder = destLength - 1;
    int32_t dest = 0;
    runs[0] = 0;
    for (int32_t i = 1; i < inside; ++i) {
        remainder += 2 * static_cast<int64_t>(destLength);
        if (remainder >= divisor) {
            remainder -= divisor;
            runs[++dest] = i;
        }
    }
    // The last run ends at the picture's edge where the rectangle reaches past it; a shrink to
    // one pixel leaves the last source pixel out.
    if (sourceLength > pictureLength)
        runs[dest + 1] = pictureLength;
    else
        runs[dest + 1] = destLength == 1 && sourceLength > 1 ? sourceLength - 1 : sourceLength;
    return dest + 1;
}

// A picture squeezed a little is mostly runs of one pixel side by side: copies, where they are
// long enough to pay.
int32_t PlanSpans(const int32_t* columns, int32_t destWidth, ShrinkSpan* spans)
{
    const int32_t kShortestCopy = 16;
    int32_t count = 0;
    int32_t pixelsFrom = 0;
    for (int32_t x = 0; x < destWidth;) {
        int32_t end = x;
        while (end < destWidth && columns[end + 1] - columns[end] == 1)
            ++end;
        if (end - x >= kShortestCopy) {
            if (x > pixelsFrom)
                spans[count++] = {pixelsFrom, columns[pixelsFrom], x - pixelsFrom, false};
            spans[count++] = {x, columns[x], end - x, true};
            pixelsFrom = end;
        }
        x = end > x ? end : x + 1;
    }
    if (destWidth > pixelsFrom)
        spans[count++] = {pixelsFrom, columns[pixelsFrom], destWidth - pixelsFrom, false};
    return count;
}

// Destination pixels FROM to TO of one source row, each the AND of its run, written into OUT
// when FIRST, else ANDed into it. Where no run is longer than two, the first and the last pixel
// of each run, the same pixel or two, cover it without a branch.
void ShrinkPixels(const uint32_t* in, const int32_t* run, int32_t from, int32_t to, bool pairs, bool first,
                  uint32_t* out)
{
    if (pairs) {
        if (first) {
            for (int32_t x = from; x < to; ++x)
                out[x] = in[run[x]] & in[run[x + 1] - 1];
        } else {
            for (int32_t x = from; x < to; ++x)
                out[x] &= in[run[x]] & in[run[x + 1] - 1];
        }
        return;
    }
    for (int32_t x = from; x < to; ++x) {
        uint32_t pixel = in[run[x]];
        for (int32_t column = run[x] + 1; column < run[x + 1]; ++column)
            pixel &= in[column];
        out[x] = first ? pixel : out[x] & pixel;
    }
}

void ShrinkRow(const ShrinkPlan& plan, const uint32_t* in, bool first, uint32_t* out)
{
    for (int32_t i = 0; i < plan.spanCount; ++i) {
        const ShrinkSpan& span = plan.spans[i];
        if (!span.isCopy) {
            ShrinkPixels(in, plan.columns, span.destX, span.destX + span.count, plan.pairs, first, out);
        } else if (first) {
            std::memcpy(out + span.destX, in + span.sourceX, sizeof(uint32_t) * span.count);
        } else {
            for (int32_t x = 0; x < span.count; ++x)
                out[span.destX + x] &= in[span.sourceX + x];
        }
    }
}

}  // namespace

size_t ShrinkPlanBytes(int32_t pictureWidth, int32_t pictureHeight)
{
    if (pictureWidth < 0 || pictureHeight < 0)
        return 0;
    // No more runs start inside the picture than it has pixels.
    return sizeof(ShrinkSpan) * static_cast<size_t>(pictureWidth) + sizeof(int32_t) * (static_cast<size_t>(pictureWidth) + 1) +
           sizeof(int32_t) * (static_cast<size_t>(pictureHeight) + 1);
}

ShrinkPlan PlanShrink(void* memory, int32_t pictureWidth, int32_t pictureHeight, int32_t sourceWidth,
                      int32_t sourceHeight, int32_t destWidth, int32_t destHeight)
{
    ShrinkPlan plan = {};
    plan.pictureWidth = pictureWidth;
    // Every span holds at least one destination pixel; the spans go first for their alignment.
    plan.spans = static_cast<ShrinkSpan*>(memory);
    plan.columns = reinterpret_cast<int32_t*>(plan.spans + (pictureWidth > 0 ? pictureWidth : 0));
    plan.rows = plan.columns + (pictureWidth > 0 ? pictureWidth : 0) + 1;
    plan.destWidth = PlanRuns(pictureWidth, sourceWidth, destWidth, plan.columns);
    plan.destHeight = PlanRuns(pictureHeight, sourceHeight, destHeight, plan.rows);
    if (plan.destWidth == 0 || plan.destHeight == 0) {
        plan.destWidth = plan.destHeight = 0;
        return plan;
    }
    plan.spanCount = PlanSpans(plan.columns, plan.destWidth, plan.spans);
    plan.pairs = true;
    for (int32_t x = 0; x < plan.destWidth; ++x)
        plan.pairs = plan.pairs && plan.columns[x + 1] - plan.columns[x] <= 2;
    return plan;
}

void AndShrinkRows(const ShrinkPlan& plan, const uint32_t* source, uint32_t* dest, int32_t destStride, int32_t firstRow,
                   int32_t rowCount)
{
    const int32_t endRow = rowCount < plan.destHeight - firstRow ? firstRow + rowCount : plan.destHeight;
    for (int32_t y = firstRow < 0 ? 0 : firstRow; y < endRow; ++y) {
        uint32_t* out = dest + static_cast<ptrdiff_t>(destStride) * (y - firstRow);
        for (int32_t row = plan.rows[y]; row < plan.rows[y + 1]; ++row)
            ShrinkRow(plan, source + static_cast<size_t>(plan.pictureWidth) * row, row == plan.rows[y], out);
    }
}
