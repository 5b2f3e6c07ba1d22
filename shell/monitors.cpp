/*
 * Reads the monitors from the platform and passes them, with the virtual screen, to
 * LayOutMonitors. The two monitor functions are looked up in USER32 by name, and only when more
 * than one monitor is reported. NoteMonitor, called once per monitor during the enumeration,
 * appends each rectangle to a MonitorList and notes the primary's index. Without the functions the
 * list stays empty and the layout has no panes.
 */
#include "monitors.h"

#include <windows.h>

typedef BOOL(WINAPI* EnumDisplayMonitorsProc)(HDC, LPCRECT, MONITORENUMPROC, LPARAM);
typedef BOOL(WINAPI* GetMonitorInfoAProc)(HMONITOR, LPMONITORINFO);

// Room for more monitors than any PC drives; the layout keeps the first it can show.
static const int kMostMonitorsRead = 64;

struct MonitorList {
    GetMonitorInfoAProc getMonitorInfo;
    ScreenRect monitors[kMostMonitorsRead];
    int count;
    int primary;
};

static BOOL CALLBACK NoteMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    MonitorList& list = *reinterpret_cast<MonitorList*>(data);
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    // Monitors past the 64 slots, or whose information cannot be read, are skipped, and TRUE is
    // still returned so the enumeration goes on.
    if (list.count < kMostMonitorsRead && list.getMonitorInfo(monitor, &info)) {
        if (info.dwFlags & MONITORINFOF_PRIMARY)
            list.primary = list.count;
        const RECT& r = info.rcMonitor;
        list.monitors[list.count++] = {r.left, r.top, r.right, r.bottom};
    }
    return TRUE;
}

MonitorLayout ReadMonitorLayout()
{
    // Right and bottom are origin plus size: a virtual screen at -1280,0 of 2560 by 1024 gives
    // -1280,0,1280,1024.
    const ScreenRect virtualScreen = {
        GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
        GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
        GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    MonitorList list = {};
    list.primary = -1;
    HMODULE user32 = GetModuleHandleA("USER32.DLL");
    EnumDisplayMonitorsProc enumDisplayMonitors = nullptr;
    if (user32 && GetSystemMetrics(SM_CMONITORS) > 1) {
        enumDisplayMonitors = reinterpret_cast<EnumDisplayMonitorsProc>(
            reinterpret_cast<void*>(GetProcAddress(user32, "EnumDisplayMonitors")));
        list.getMonitorInfo = reinterpret_cast<GetMonitorInfoAProc>(
            reinterpret_cast<void*>(GetProcAddress(user32, "GetMonitorInfoA")));
    }
    if (enumDisplayMonitors && list.getMonitorInfo)
        enumDisplayMonitors(nullptr, nullptr, NoteMonitor, reinterpret_cast<LPARAM>(&list));
    return LayOutMonitors(list.monitors, list.count, list.primary, virtualScreen);
}
