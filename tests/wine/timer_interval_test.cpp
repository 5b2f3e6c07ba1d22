// Each saver's pace: the interval its window's timer 200 is set with, read where the platform
// sees it (the program's import of SetTimer), against the one its description fixes. The table
// is the test's own, so that a slip in a saver's record reaches no saver unseen; the program
// is told which saver is linked in (kSaverName).
#include <gtest/gtest.h>

#include <cstring>

#include "import_patch.h"
#include "saver_run.h"

extern const char kSaverName[];

namespace {

struct Pace {
    const char* saver;
    UINT interval;  // milliseconds
};

const Pace kPaces[] = {
    {"Planets", 25}, {"Railpane", 100}, {"Star", 100},  {"Snow", 100},     {"Rain", 100},
    {"Turn", 20},    {"Edge", 1},       {"Emboss", 1},  {"Sepia", 1},      {"Blur", 1},
    {"Scale", 1},    {"Mosaic", 1},     {"Beamspot", 30}, {"Overflip", 1}, {"Scroll", 50},
};

typedef UINT_PTR(WINAPI* SetTimerProc)(HWND, UINT_PTR, UINT, TIMERPROC);
SetTimerProc realSetTimer;
int timersSet;
UINT intervalSet;

UINT_PTR WINAPI NotingSetTimer(HWND window, UINT_PTR id, UINT interval, TIMERPROC timerProc)
{
    if (id == 200) {
        ++timersSet;
        intervalSet = interval;
    }
    return realSetTimer(window, id, interval, timerProc);
}

TEST(SaverPace, Timer200TicksAtTheIntervalOfItsDescription)
{
    const Pace* pace = nullptr;
    for (const Pace& p : kPaces) {
        if (std::strcmp(p.saver, kSaverName) == 0)
            pace = &p;
    }
    ASSERT_NE(pace, nullptr) << kSaverName << " has no row in the table of paces";

    void* original = ReplaceImport("SetTimer", reinterpret_cast<void*>(&NotingSetTimer));
    ASSERT_NE(original, nullptr) << "the program imports no SetTimer";
    realSetTimer = reinterpret_cast<SetTimerProc>(original);
    timersSet = 0;
    EXPECT_EQ(RunFullScreenSaver([](HWND) {}), 0);
    ReplaceImport("SetTimer", original);

    EXPECT_EQ(timersSet, 1) << "times " << kSaverName << " set timer 200 in its window's life";
    EXPECT_EQ(intervalSet, pace->interval) << kSaverName << "'s timer 200, in milliseconds";
}

}  // namespace
