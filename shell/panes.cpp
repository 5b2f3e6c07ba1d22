/*
 * Makes and finds the child panes of the full-screen saver window, one per monitor, each carrying
 * its pane index as its window id.
 */
#include "effect.h"
#include "shell.h"

bool IsPane(HWND window)
{
    return saverState.monitors.paneCount > 0 && saverState.mainWindow && window != saverState.mainWindow &&
           GetParent(window) == saverState.mainWindow;
}

int PaneOf(HWND window)
{
    if (!IsPane(window))
        return 0;
    const LONG id = GetWindowLongA(window, GWL_ID);
    // A window that is not a pane, or whose id falls outside the pane count, maps to pane 0.
    return id >= 0 && id < saverState.monitors.paneCount ? static_cast<int>(id) : 0;
}

void CreatePanes(HWND frame, const char* className)
{
    for (int i = 0; i < saverState.monitors.paneCount; ++i) {
        const ScreenRect& pane = saverState.monitors.panes[i];
        CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, pane.left, pane.top,
                        pane.right - pane.left, pane.bottom - pane.top, frame,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(i)), saverState.instance, nullptr);
    }
    if (saverState.monitors.paneCount)
        ShowWindow(frame, SW_SHOW);
}

int EffectWindowsOf(HWND saver, HWND (&windows)[kMaxPanes])
{
    int count = 0;
    for (HWND pane = GetWindow(saver, GW_CHILD); pane && count < kMaxPanes; pane = GetWindow(pane, GW_HWNDNEXT)) {
        if (IsPane(pane))
            windows[count++] = pane;
    }
    // With no panes, the saver window itself is the one effect window.
    if (count == 0)
        windows[count++] = saver;
    return count;
}
