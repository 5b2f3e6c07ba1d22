// Plays the display-settings page: a window with a preview area of 152 x 112, a saver
// started with /p and the area's handle, as the page starts it. Given sizes, it then plays a
// page whose preview area the user resizes: the area and the saver's window take each size in
// turn for SECONDS each.
//   settings_page SAVER.scr [SECONDS [WIDTHxHEIGHT...]]
// Prints what it sees, one fact a line:
//   child CLASS TITLE LEFT TOP RIGHT BOTTOM   the saver's window inside the area, area coordinates
//   alive                                     the saver still runs after SECONDS (input time)
//   alive WIDTHxHEIGHT                        the saver still runs after SECONDS at that size
//   exit CODE                                 its exit code once the page destroyed the area's window
#include <windows.h>

#include <cstdio>
#include <cstdlib>

static const int kAreaWidth = 152;
static const int kAreaHeight = 112;

static void PumpFor(DWORD milliseconds)
{
    DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: settings_page SAVER.scr [SECONDS]\n");
        return 2;
    }
    const DWORD holdMs = argc > 2 ? static_cast<DWORD>(std::atof(argv[2]) * 1000) : 2000;

    HWND page = CreateWindowExA(0, "STATIC", "Display Properties", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 40, 40,
                                kAreaWidth + 40, kAreaHeight + 40, nullptr, nullptr, nullptr, nullptr);
    HWND area = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20, kAreaWidth,
                                kAreaHeight, page, nullptr, nullptr, nullptr);
    char commandLine[MAX_PATH + 64];
    std::snprintf(commandLine, sizeof commandLine, "\"%s\" /p %lu", argv[1],
                  static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(area)));

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION saver = {};
    if (!CreateProcessA(argv[1], commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &saver)) {
        std::printf("cannot start %s\n", argv[1]);
        return 1;
    }

    HWND child = nullptr;
    for (int i = 0; i < 100 && !child; ++i) {
        PumpFor(100);
        child = GetWindow(area, GW_CHILD);
    }
    if (child) {
        char className[64] = "";
        char title[64] = "";
        GetClassNameA(child, className, sizeof className);
        GetWindowTextA(child, title, sizeof title);
        RECT place;
        GetWindowRect(child, &place);
        MapWindowPoints(HWND_DESKTOP, area, reinterpret_cast<POINT*>(&place), 2);
        std::printf("child %s %s %ld %ld %ld %ld\n", className, title, place.left, place.top, place.right,
                    place.bottom);
    } else {
        std::printf("no child\n");
    }
    std::fflush(stdout);

    PumpFor(holdMs);
    if (WaitForSingleObject(saver.hProcess, 0) == WAIT_TIMEOUT)
        std::printf("alive\n");
    for (int i = 3; i < argc && child; ++i) {
        int width = 0, height = 0;
        if (std::sscanf(argv[i], "%dx%d", &width, &height) != 2)
            continue;
        MoveWindow(area, 20, 20, width, height, TRUE);
        MoveWindow(child, 0, 0, width, height, TRUE);
        PumpFor(holdMs);
        if (WaitForSingleObject(saver.hProcess, 0) == WAIT_TIMEOUT)
            std::printf("alive %dx%d\n", width, height);
    }
    std::fflush(stdout);

    DestroyWindow(page);
    PumpFor(100);
    if (WaitForSingleObject(saver.hProcess, 10000) == WAIT_OBJECT_0) {
        DWORD exitCode = 0;
        GetExitCodeProcess(saver.hProcess, &exitCode);
        std::printf("exit %ld\n", static_cast<long>(exitCode));
    } else {
        std::printf("still running\n");
        TerminateProcess(saver.hProcess, 1);
    }
    CloseHandle(saver.hThread);
    CloseHandle(saver.hProcess);
    return 0;
}
