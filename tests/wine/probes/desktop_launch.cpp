// Starts a program on the desktop DESKTOP of the window station, made for it unless it is the
// user's own ("Default"), as the NT family starts a saver on a desktop of its own; after
// SECONDS it asks the program's saver window there to close and waits for the program. Prints
// "ended CODE" with its exit code, or "no saver window" when none was found in time (and the
// code it had ended with, where it ended by itself before).
//   desktop_launch DESKTOP SECONDS PROGRAM [ARGUMENTS]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static BOOL CALLBACK CloseSaver(HWND window, LPARAM found)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    if (std::strcmp(name, "WindowsScreenSaverClass") == 0) {
        PostMessageA(window, WM_CLOSE, 0, 0);
        *reinterpret_cast<bool*>(found) = true;
    }
    return TRUE;
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: desktop_launch DESKTOP SECONDS PROGRAM [ARGUMENTS]\n");
        return 2;
    }
    const char* desktopName = argv[1];
    HDESK desktop = std::strcmp(desktopName, "Default") == 0
                        ? OpenDesktopA(desktopName, 0, FALSE, GENERIC_ALL)
                        : CreateDesktopA(desktopName, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (!desktop) {
        std::fprintf(stderr, "no desktop %s: error %lu\n", desktopName, GetLastError());
        return 2;
    }
    std::string commandLine = std::string("\"") + argv[3] + "\"";
    for (int i = 4; i < argc; ++i)
        commandLine += std::string(" ") + argv[i];
    std::string where = std::string("WinSta0\\") + desktopName;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.lpDesktop = &where[0];
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(argv[3], &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "cannot start %s: error %lu\n", argv[3], GetLastError());
        return 2;
    }
    Sleep(static_cast<DWORD>(std::atof(argv[2]) * 1000));
    bool found = false;
    for (int attempt = 0; attempt < 50 && !found; ++attempt) {
        EnumDesktopWindows(desktop, CloseSaver, reinterpret_cast<LPARAM>(&found));
        if (!found)
            Sleep(100);
    }
    if (!found) {
        // Whether the saver had ended by itself before the time was up, and with what.
        DWORD exitCode = STILL_ACTIVE;
        GetExitCodeProcess(process.hProcess, &exitCode);
        if (exitCode == STILL_ACTIVE)
            std::printf("no saver window\n");
        else
            std::printf("no saver window: it had ended with %ld\n", static_cast<long>(exitCode));
        TerminateProcess(process.hProcess, 1);
        return 0;
    }
    WaitForSingleObject(process.hProcess, 10000);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    std::printf("ended %ld\n", static_cast<long>(exitCode));
    return 0;
}
