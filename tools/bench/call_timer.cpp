/*
 * Times the platform calls an effect makes. TimeCalls measures the cost of a pair of counter
 * reads, then replaces each listed import with a wrapper. Each wrapper forwards to the saved
 * original and adds to its slot's call count and counter ticks. CallTotals turns the tallies into
 * milliseconds less that cost, largest first, and ResetCallTotals zeroes them.
 */
#include "call_timer.h"

#include <windows.h>

#include <algorithm>

#include "import_patch.h"

constexpr int kMaxCalls = 64;
static void* originals[kMaxCalls];
static long long callCounts[kMaxCalls];
static LONGLONG counterTicks[kMaxCalls];

template <int Id, typename Function>
struct Timed;

// Call has the same signature as the function it stands for, so it can take the import's place; Id
// picks its slot in originals, callCounts and counterTicks.
template <int Id, typename Result, typename... Arguments>
struct Timed<Id, Result(WINAPI*)(Arguments...)> {
    static Result WINAPI Call(Arguments... arguments)
    {
        LARGE_INTEGER start;
        LARGE_INTEGER end;
        QueryPerformanceCounter(&start);
        Result result = reinterpret_cast<Result(WINAPI*)(Arguments...)>(originals[Id])(arguments...);
        QueryPerformanceCounter(&end);
        ++callCounts[Id];
        counterTicks[Id] += end.QuadPart - start.QuadPart;
        return result;
    }
};

struct Wrapper {
    const char* name;
    void* timed;
};

// __COUNTER__ grows by one at each use, so the first TIMED gets the value kCounterBase, Id 0, the
// next Id 1, and so on, matching each wrapper's index in wrappers.
constexpr int kCounterBase = __COUNTER__ + 1;
#define TIMED(name) {#name, reinterpret_cast<void*>(&Timed<__COUNTER__ - kCounterBase, decltype(&::name)>::Call)}

// What effects draw with. A call missing here counts as the effect's own work: add it.
static const Wrapper wrappers[] = {
    TIMED(GetDC), TIMED(ReleaseDC), TIMED(GetClientRect), TIMED(GetDesktopWindow), TIMED(FillRect),
    TIMED(CreatePen), TIMED(CreateSolidBrush), TIMED(GetStockObject), TIMED(SelectObject), TIMED(DeleteObject),
    TIMED(Ellipse), TIMED(Rectangle), TIMED(MoveToEx), TIMED(LineTo), TIMED(PatBlt),
    TIMED(BitBlt), TIMED(StretchBlt), TIMED(GetPixel), TIMED(SetPixel), TIMED(SetPixelV),
    TIMED(CreateCompatibleDC), TIMED(CreateCompatibleBitmap), TIMED(DeleteDC), TIMED(GetDIBits), TIMED(SetDIBits), TIMED(SetDIBitsToDevice),
    TIMED(CreateEllipticRgn), TIMED(CreateRectRgn), TIMED(CombineRgn), TIMED(SelectClipRgn), TIMED(FillRgn),
    TIMED(PaintRgn), TIMED(GlobalAlloc), TIMED(GlobalFree),
};
#undef TIMED
constexpr int kWrapperCount = sizeof wrappers / sizeof wrappers[0];
static_assert(kWrapperCount <= kMaxCalls, "more wrapped calls than slots");

// What one pair of counter reads adds to the time measured between them.
static double counterCost;

static double MeasureCounterCost()
{
    constexpr int kPairs = 20000;
    LONGLONG total = 0;
    for (int i = 0; i < kPairs; ++i) {
        LARGE_INTEGER start;
        LARGE_INTEGER end;
        QueryPerformanceCounter(&start);
        QueryPerformanceCounter(&end);
        total += end.QuadPart - start.QuadPart;
    }
    // The mean gap between two back-to-back reads, in counter ticks, later taken off once per
    // timed call.
    return static_cast<double>(total) / kPairs;
}

void TimeCalls()
{
    counterCost = MeasureCounterCost();
    for (int i = 0; i < kWrapperCount; ++i)
        originals[i] = ReplaceImport(wrappers[i].name, wrappers[i].timed);
    ResetCallTotals();
}

void ResetCallTotals()
{
    std::fill(callCounts, callCounts + kMaxCalls, 0);
    std::fill(counterTicks, counterTicks + kMaxCalls, 0);
}

std::vector<CallTotal> CallTotals()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<CallTotal> totals;
    for (int i = 0; i < kWrapperCount; ++i) {
        if (callCounts[i] == 0)
            continue;
        // Calls that take less than the average counter cost could total below zero, so the figure
        // is floored; for example, 10 calls over 30 ticks with a cost of 4 give 0, not -10.
        double ticks = std::max(0.0, counterTicks[i] - counterCost * callCounts[i]);
        totals.push_back({wrappers[i].name, callCounts[i], ticks * 1000.0 / frequency.QuadPart});
    }
    std::sort(totals.begin(), totals.end(),
              [](const CallTotal& a, const CallTotal& b) { return a.milliseconds > b.milliseconds; });
    return totals;
}
