#include "shrink.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// Where each destination pixel's run of source pixels starts, and where the last one ends.
std::vector<int32_t> RunStarts(int32_t sourceLength, int32_t destLength)
{
    std::vector<int32_t> starts(destLength + 1, sourceLength);
    for (int32_t i = sourceLength - 1; i >= 0; --i) {
        const int32_t j = ShrunkIndex(i, sourceLength, destLength);
        if (j >= 0)
            starts[j] = i;
        else
            starts[destLength] = i;
    }
    return starts;
}

// A stretch of COUNT destination pixels in a row from DEST_X: a plain copy of as many source
// pixels from SOURCE_X where each takes one, or pixels whose runs are ANDed one by one.
struct Span {
    int32_t destX;
    int32_t sourceX;
    int32_t count;
    bool isCopy;
};

// A picture squeezed a little is mostly runs of one pixel side by side: copies, where they are
// long enough to pay.
std::vector<Span> SpansOf(const std::vector<int32_t>& columns, int32_t destWidth)
{
    const int32_t kShortestCopy = 16;
    std::vector<Span> spans;
    int32_t pixelsFrom = 0;
    for (int32_t x = 0; x < destWidth;) {
        int32_t end = x;
        while (end < destWidth && columns[end + 1] - columns[end] == 1)
            ++end;
        if (end - x >= kShortestCopy) {
            if (x > pixelsFrom)
                spans.push_back({pixelsFrom, columns[pixelsFrom], x - pixelsFrom, false});
            spans.push_back({x, columns[x], end - x, true});
            pixelsFrom = end;
        }
        x = end > x ? end : x + 1;
    }
    if (destWidth > pixelsFrom)
        spans.push_back({pixelsFrom, columns[pixelsFrom], destWidth - pixelsFrom, false});
    return spans;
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

void ShrinkRow(const uint32_t* in, const std::vector<int32_t>& columns, const std::vector<Span>& spans, bool pairs,
               bool first, uint32_t* out)
{
    for (const Span& span : spans) {
        if (!span.isCopy) {
            ShrinkPixels(in, columns.data(), span.destX, span.destX + span.count, pairs, first, out);
        } else if (first) {
            std::memcpy(out + span.destX, in + span.sourceX, sizeof(uint32_t) * span.count);
        } else {
            for (int32_t i = 0; i < span.count; ++i)
                out[span.destX + i] &= in[span.sourceX + i];
        }
    }
}

}  // namespace

void AndShrink(const uint32_t* source, int32_t sourceWidth, int32_t sourceHeight, uint32_t* dest, int32_t destStride,
               int32_t destWidth, int32_t destHeight)
{
    if (destWidth <= 0 || destHeight <= 0)
        return;
    const std::vector<int32_t> columns = RunStarts(sourceWidth, destWidth);
    const std::vector<Span> spans = SpansOf(columns, destWidth);
    const bool pairs = 2 * destWidth >= columns[destWidth] - columns[0];
    const std::vector<int32_t> rows = RunStarts(sourceHeight, destHeight);
    for (int32_t y = 0; y < destHeight; ++y) {
        uint32_t* out = dest + static_cast<size_t>(destStride) * y;
        for (int32_t row = rows[y]; row < rows[y + 1]; ++row)
            ShrinkRow(source + static_cast<size_t>(sourceWidth) * row, columns, spans, pairs, row == rows[y], out);
    }
}
