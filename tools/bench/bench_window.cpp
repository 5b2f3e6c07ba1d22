#include "bench_window.h"

#include "saver_state.h"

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

    saverState.mainWindow = CreateWindowExA(WS_EX_TOPMOST, windowClass.lpszClassName, "Screen Saver",
                                            WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
                                            GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr,
                                            nullptr, saverState.instance, nullptr);
    if (saverState.mainWindow)
        SetForegroundWindow(saverState.mainWindow);
    return saverState.mainWindow;
}

bool HandleWaitingMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            return false;
        if (message.message == WM_TIMER && message.hwnd == saverState.mainWindow)
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return IsWindow(saverState.mainWindow) != FALSE;
}
