#pragma once
// The time a tick spends inside each platform call, for finding where it goes: every listed
// import of the program is wrapped in a pair of counter reads.
#include <vector>

struct CallTotal {
    const char* name;
    long long calls;
    double milliseconds;  // inside the call, the counter reads' own cost taken off
};

// Wraps every listed call the program imports; from now on they are counted and timed.
void TimeCalls();
void ResetCallTotals();
// The listed calls made since the last reset, the most costly first.
std::vector<CallTotal> CallTotals();
