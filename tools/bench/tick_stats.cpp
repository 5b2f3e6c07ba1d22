/*
 * Reduces a run of tick times to their mean, median, nearest-rank 95th percentile and maximum,
 * sorting its own copy of the times first; an empty run gives all zeros.
 */
#include "tick_stats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

TickSummary Summarise(std::vector<double> milliseconds)
{
    if (milliseconds.empty())
        return {0.0, 0.0, 0.0, 0.0};
    std::sort(milliseconds.begin(), milliseconds.end());
    const size_t count = milliseconds.size();
    TickSummary summary;
    summary.mean = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / count;
    summary.median = count % 2 ? milliseconds[count / 2] : (milliseconds[count / 2 - 1] + milliseconds[count / 2]) / 2;
    // For 10 ticks, 0.95 × 10 = 9.5 rounds up to rank 10, index 9, the slowest tick; a single tick
    // gives index 0.
    summary.p95 = milliseconds[static_cast<size_t>(std::ceil(0.95 * count)) - 1];
    summary.max = milliseconds.back();
    return summary;
}
