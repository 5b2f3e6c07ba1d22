/*
 * Routes the program's SetTimer import through a pass-through that notes the interval asked for
 * timer id 200. Only calls made after WatchTimers are seen, so it has to run before the effect
 * sets its timer.
 */
#include "timer_watch.h"

#include "import_patch.h"

typedef UINT_PTR(WINAPI* SetTimerProc)(HWND, UINT_PTR, UINT, TIMERPROC);

static SetTimerProc realSetTimer;
static UINT animationInterval;

static UINT_PTR WINAPI NotingSetTimer(HWND window, UINT_PTR id, UINT interval, TIMERPROC timerProc)
{
    if (id == 200)
        animationInterval = interval;
    return realSetTimer(window, id, interval, timerProc);
}

void WatchTimers()
{
    realSetTimer = reinterpret_cast<SetTimerProc>(ReplaceImport("SetTimer", reinterpret_cast<void*>(&NotingSetTimer)));
}

UINT AnimationInterval()
{
    return animationInterval;
}
