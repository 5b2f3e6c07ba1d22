#pragma once
// What a run of tick times comes to.
#include <vector>

struct TickSummary {
    double mean;
    double median;
    double p95;  // nearest rank: 95 % of the ticks took this long or less
    double max;
};

TickSummary Summarise(std::vector<double> milliseconds);
