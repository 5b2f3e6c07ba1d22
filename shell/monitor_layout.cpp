#include "monitor_layout.h"

static bool HasArea(const ScreenRect& r)
{
    return r.right > r.left && r.bottom > r.top;
}

static bool Within(const ScreenRect& inner, const ScreenRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

static bool SameRect(const ScreenRect& a, const ScreenRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Whether monitor I shows nothing that another monitor kept before it does not: it lies
// within one of them, or within a later one that it is not the same as (of two that are the
// same, the first is kept).
static bool Hidden(const ScreenRect* monitors, const int* order, int count, int i)
{
    for (int j = 0; j < count; ++j) {
        if (j == i || !HasArea(monitors[order[j]]) || !Within(monitors[order[i]], monitors[order[j]]))
            continue;
        if (j < i || !SameRect(monitors[order[i]], monitors[order[j]]))
            return true;
    }
    return false;
}

MonitorLayout LayOutMonitors(const ScreenRect* monitors, int count, int primary, ScreenRect virtualScreen)
{
    MonitorLayout layout = {virtualScreen, 0, {}};
    if (count < 2 || !HasArea(virtualScreen))
        return layout;

    // The primary first, the others in the platform's order.
    int order[64];
    const int considered = count < 64 ? count : 64;
    int n = 0;
    if (primary >= 0 && primary < considered)
        order[n++] = primary;
    for (int i = 0; i < considered; ++i) {
        if (i != primary)
            order[n++] = i;
    }

    for (int i = 0; i < n && layout.paneCount < kMaxPanes; ++i) {
        const ScreenRect& m = monitors[order[i]];
        if (!HasArea(m) || Hidden(monitors, order, n, i))
            continue;
        layout.panes[layout.paneCount++] = {m.left - virtualScreen.left, m.top - virtualScreen.top,
                                            m.right - virtualScreen.left, m.bottom - virtualScreen.top};
    }
    // One monitor left: the one window of a one-monitor PC is enough where that monitor is the
    // primary screen it covers.
    if (layout.paneCount == 1 && primary >= 0 && primary < considered) {
        const ScreenRect& p = monitors[primary];
        const ScreenRect& pane = layout.panes[0];
        if (SameRect({pane.left + virtualScreen.left, pane.top + virtualScreen.top, pane.right + virtualScreen.left,
                      pane.bottom + virtualScreen.top},
                     p))
            layout.paneCount = 0;
    }
    return layout;
}

bool SameLayout(const MonitorLayout& a, const MonitorLayout& b)
{
    if (!SameRect(a.frame, b.frame) || a.paneCount != b.paneCount)
        return false;
    for (int i = 0; i < a.paneCount; ++i) {
        if (!SameRect(a.panes[i], b.panes[i]))
            return false;
    }
    return true;
}
