// Prints the monitors as the platform reports them to a program, one fact a line:
//   monitors COUNT                      GetSystemMetrics(SM_CMONITORS)
//   virtual LEFT TOP RIGHT BOTTOM       the virtual screen
//   monitor LEFT TOP RIGHT BOTTOM [primary]   each monitor, in the platform's order
// With --stay it then stays, with no window, until it is ended: a Wine program that keeps the
// prefix's desktop process alive while a test paints the desktop and starts savers.
#include <windows.h>

#include <cstdio>
#include <cstring>

static BOOL CALLBACK PrintMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(monitor, &info)) {
        const RECT& r = info.rcMonitor;
        std::printf("monitor %ld %ld %ld %ld%s\n", r.left, r.top, r.right, r.bottom,
                    info.dwFlags & MONITORINFOF_PRIMARY ? " primary" : "");
    }
    return TRUE;
}

int main(int argc, char** argv)
{
    std::printf("monitors %d\n", GetSystemMetrics(SM_CMONITORS));
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    std::printf("virtual %d %d %d %d\n", left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                top + GetSystemMetrics(SM_CYVIRTUALSCREEN));
    EnumDisplayMonitors(nullptr, nullptr, PrintMonitor, 0);
    std::fflush(stdout);
    if (argc > 1 && std::strcmp(argv[1], "--stay") == 0)
        Sleep(INFINITE);
    return 0;
}
