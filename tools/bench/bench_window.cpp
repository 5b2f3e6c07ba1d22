/*
 * Builds the benchmark's full-screen saver window and pumps its messages.
 * CreateFullScreenSaverWindow records the instance, monitor layout and main window in saverState.
 * HandleWaitingMessages reads that state to pick out the saver's own timer messages, so the window
 * must be made first.
 */
#include "bench_window.h"

#include "effect.h"
#include "monitors.h"
#include "shell.h"

HWND CreateFullScreenSaverWindow()
{
    saverState.instance = GetModuleHandleA(nullptr);

    WNDCLASSA windowClass = {};
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC;
    windowClass.lpfnWndProc = ShellWindowProc;
    windowClass.hInstance = saverState.instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = "WindowsScreenSaverClass";
    if (!RegisterClassA(&windowClass))
        return nullptr;

    saverState.monitors = ReadMonitorLayout();
    const ScreenRect& all = saverState.monitors.frame;
    // With panes, the window spans the frame of all monitors and starts hidden; without them, it
    // covers the primary screen's metrics and is visible at once.
    const bool panes = saverState.monitors.paneCount > 0;
    saverState.mainWindow = CreateWindowExA(
        WS_EX_TOPMOST, windowClass.lpszClassName, "Screen Saver",
        WS_POPUP | (panes ? 0 : WS_VISIBLE) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
        panes ? all.left : 0, panes ? all.top : 0, panes ? all.right - all.left : GetSystemMetrics(SM_CXSCREEN),
        panes ? all.bottom - all.top : GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, saverState.instance, nullptr);
    if (saverState.mainWindow) {
        CreatePanes(saverState.mainWindow, windowClass.lpszClassName);
        SetForegroundWindow(saverState.mainWindow);
    }
    return saverState.mainWindow;
}

bool HandleWaitingMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            return false;
        // Timer messages for the main window or any pane are dropped, so the effect steps only
        // when the benchmark calls it.
        if (message.message == WM_TIMER && (message.hwnd == saverState.mainWindow || IsPane(message.hwnd)))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return IsWindow(saverState.mainWindow) != FALSE;
}
