#include "animation_timer.h"

#include "effect.h"
#include "monitor_layout.h"

static const UINT_PTR kAnimationTimer = 200;

// What SetTimer answered, in 16 bits, for each pane: for a timer of a window that is its id,
// or 0 when no timer was made, and then there is none to kill.
static WORD timerId[kMaxPanes];

void StartAnimation(HWND window, UINT interval)
{
    timerId[PaneOf(window)] = static_cast<WORD>(SetTimer(window, kAnimationTimer, interval, nullptr));
}

void StopAnimation(HWND window)
{
    if (timerId[PaneOf(window)])
        KillTimer(window, kAnimationTimer);
}

void EndAnimation(HWND window)
{
    StopAnimation(window);
    timerId[PaneOf(window)] = 0;
}
