// Stands in for the platform's password prompt (PASSWORD.CPL) in the Wine tests. It shows
// no window, only the pointer: the test scripts its answer and counts the asks.
//   password-answer.txt beside this module: "accept", "refuse", or "close-then-refuse"
//     (asks the owner to close while the check runs, as an impatient user would, then refuses)
//   password-calls.txt beside this module: one line per ask,
//     TICK RUNNING-FLAG OWNER-CLASS:OWNER-TITLE
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "beside_module.h"

static HMODULE self;
static int depth;

static void ReadAnswer(char* answer, int size)
{
    answer[0] = '\0';
    char path[MAX_PATH];
    if (!PathBesideModule(self, "password-answer.txt", path, sizeof path))
        return;
    FILE* file = std::fopen(path, "r");
    if (!file)
        return;
    if (!std::fgets(answer, size, file))
        answer[0] = '\0';
    std::fclose(file);
    answer[std::strcspn(answer, "\r\n ")] = '\0';
}

static void RecordAsk(HWND owner)
{
    BOOL running = FALSE;
    SystemParametersInfoA(SPI_GETSCREENSAVERRUNNING, 0, &running, 0);
    char className[64] = "";
    char title[64] = "";
    GetClassNameA(owner, className, sizeof className);
    GetWindowTextA(owner, title, sizeof title);

    char path[MAX_PATH];
    if (!PathBesideModule(self, "password-calls.txt", path, sizeof path))
        return;
    FILE* file = std::fopen(path, "ab");
    if (!file)
        return;
    std::fprintf(file, "%lu %d %s:%s\n", GetTickCount(), running ? 1 : 0, className, title);
    std::fclose(file);
}

extern "C" __declspec(dllexport) BOOL WINAPI VerifyScreenSavePwd(HWND owner)
{
    RecordAsk(owner);
    char answer[32];
    ReadAnswer(answer, sizeof answer);
    // Only the outermost ask closes, so that a shell which asks again inside the check
    // shows up as one extra ask rather than endless recursion.
    if (std::strcmp(answer, "close-then-refuse") == 0 && depth == 0) {
        ++depth;
        SendMessageA(owner, WM_CLOSE, 0, 0);
        --depth;
    }
    // The platform's prompt is a dialog that brings the pointer back; a saver that stays
    // has to hide it again.
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return std::strcmp(answer, "accept") == 0;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        self = instance;
    return TRUE;
}
