#include "drawn_scene.h"

#include "random.h"

// Seconds since 1 January 1970, UTC: what the C library's time() gives, from the system alone.
static uint32_t SecondsSince1970()
{
    const ULONGLONG kTicksPerSecond = 10000000;          // FILETIME counts 100 ns from 1601
    const ULONGLONG kSecondsFrom1601To1970 = 11644473600;
    SYSTEMTIME now;
    GetSystemTime(&now);
    FILETIME fileTime;
    if (!SystemTimeToFileTime(&now, &fileTime))
        return 0;
    const ULONGLONG ticks = static_cast<ULONGLONG>(fileTime.dwHighDateTime) << 32 | fileTime.dwLowDateTime;
    return static_cast<uint32_t>(ticks / kTicksPerSecond - kSecondsFrom1601To1970);
}

void StartScene(HWND window, UINT timerInterval)
{
    StartAnimation(window, timerInterval);
    SeedRand15(SecondsSince1970());
}
