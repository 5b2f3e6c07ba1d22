// Drives one saver's real effect full screen, tick after tick, and prints what a tick costs
// against the interval the effect set for itself. Built once per saver (see CMakeLists.txt);
// tools/bench/run runs them under Wine and prints the table.
//   NAME_bench.exe [--calls]   --calls: which platform calls the time goes to, instead
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench_window.h"
#include "call_timer.h"
#include "double_precision.h"
#include "effect.h"
#include "shell.h"
#include "tick_stats.h"
#include "timer_watch.h"

static double counterMilliseconds;

static double Now()
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart * counterMilliseconds;
}

// One animation step, as the shell hands it to the effect (less the shell's Sleep(0), which
// yields the processor rather than working): on several monitors a step on each, which their
// timers give in the same interval. GdiFlush makes sure batched drawing is done.
static void Tick(HWND window)
{
    HWND effectWindows[kMaxPanes];
    const int count = EffectWindowsOf(window, effectWindows);
    for (int i = 0; i < count; ++i)
        EffectProc(effectWindows[i], WM_TIMER, 200, 0);
    GdiFlush();
}

struct Run {
    std::vector<double> tick;
    std::vector<double> present;  // putting the tick's drawing on the screen, in the message loop
};

static bool Measure(HWND window, int ticks, Run& run)
{
    for (int i = 0; i < ticks; ++i) {
        double start = Now();
        Tick(window);
        double ticked = Now();
        if (!HandleWaitingMessages())
            return false;
        run.tick.push_back(ticked - start);
        run.present.push_back(Now() - ticked);
    }
    return true;
}

static int Fail(const char* why)
{
    std::fprintf(stderr, "%s bench: %s\n", BENCH_SAVER, why);
    return 1;
}

static void ReportTicks(HWND window, UINT interval, double createMs, const Run& run)
{
    const TickSummary tick = Summarise(run.tick);
    RECT client;
    GetClientRect(window, &client);
    HWND effectWindows[kMaxPanes];
    std::printf("bench saver=%s interval=%u width=%ld height=%ld monitors=%d ticks=%d create=%.2f mean=%.4f "
                "median=%.4f p95=%.4f max=%.4f present=%.4f\n",
                BENCH_SAVER, interval, client.right, client.bottom, EffectWindowsOf(window, effectWindows),
                static_cast<int>(run.tick.size()), createMs, tick.mean, tick.median, tick.p95, tick.max,
                Summarise(run.present).mean);
}

static void ReportCalls(int ticks)
{
    for (const CallTotal& total : CallTotals())
        std::printf("call name=%s calls_per_tick=%.2f us_per_call=%.3f ms_per_tick=%.4f\n", total.name,
                    static_cast<double>(total.calls) / ticks, total.milliseconds * 1000.0 / total.calls,
                    total.milliseconds / ticks);
}

// NAME from the environment, where tools/bench/run puts what it is asked for, or FALLBACK.
static int Setting(const char* name, int fallback)
{
    char value[16];
    const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::atoi(value) : fallback;
}

// 0 ticks: one tick per row of the tallest window the effect runs in, one whole picture of a
// row-by-row effect.
static int TicksToMeasure(HWND window)
{
    const int ticks = Setting("BENCH_TICKS", BENCH_TICKS);
    if (ticks > 0)
        return ticks;
    HWND effectWindows[kMaxPanes];
    const int count = EffectWindowsOf(window, effectWindows);
    LONG rows = 0;
    for (int i = 0; i < count; ++i) {
        RECT client;
        GetClientRect(effectWindows[i], &client);
        rows = client.bottom > rows ? client.bottom : rows;
    }
    return rows;
}

int main(int argc, char** argv)
{
    UseDoublePrecision();  // the arithmetic of the savers themselves
    const bool timeCalls = argc > 1 && std::strcmp(argv[1], "--calls") == 0;
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    counterMilliseconds = 1000.0 / frequency.QuadPart;

    WatchTimers();
    // The effect takes its picture in WM_CREATE: this is the wait before its first tick.
    const double createStart = Now();
    HWND window = CreateFullScreenSaverWindow();
    const double createMs = Now() - createStart;
    if (!window)
        return Fail("no saver window could be made");
    const UINT interval = AnimationInterval();
    if (interval == 0)
        return Fail("the effect set no timer 200 at WM_CREATE");

    // Shown and painted black (or left as the desktop) before the first step, as in a real run.
    for (int i = 0; i < 30; ++i) {
        HandleWaitingMessages();
        Sleep(10);
    }

    // Timing every call makes each tick dearer: such a run tells where the time goes, and the
    // plain run how much there is.
    if (timeCalls)
        TimeCalls();
    Run warmUp;
    Run run;
    if (!Measure(window, Setting("BENCH_WARMUP", BENCH_WARMUP), warmUp))
        return Fail("the saver window closed during the run: did input reach it?");
    ResetCallTotals();
    const int ticks = TicksToMeasure(window);
    if (!Measure(window, ticks, run))
        return Fail("the saver window closed during the run: did input reach it?");
    if (timeCalls)
        ReportCalls(ticks);
    else
        ReportTicks(window, interval, createMs, run);

    DestroyWindow(window);
    return 0;
}
