// Stands in for the platform's password-change entry (MPR.DLL) in the Wine tests. Each call
// is appended to mpr-calls.txt beside this module:
//   PROVIDER OWNER FOREGROUND DESKTOP THIRD FOURTH
// with the window handles in decimal, so the test can tell which window was given as owner.
#include <windows.h>

#include <cstdio>

#include "beside_module.h"

static HMODULE self;

extern "C" __declspec(dllexport) DWORD WINAPI PwdChangePasswordA(LPCSTR provider, HWND owner, DWORD third,
                                                                 LPVOID fourth)
{
    char path[MAX_PATH];
    if (!PathBesideModule(self, "mpr-calls.txt", path, sizeof path))
        return 0;
    FILE* file = std::fopen(path, "ab");
    if (!file)
        return 0;
    std::fprintf(file, "%s %lu %lu %lu %lu %lu\n", provider ? provider : "(null)",
                 static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(owner)),
                 static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(GetForegroundWindow())),
                 static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(GetDesktopWindow())),
                 static_cast<unsigned long>(third), static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(fourth)));
    std::fclose(file);
    return 0;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        self = instance;
    return TRUE;
}
