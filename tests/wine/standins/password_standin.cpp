// Stands in for the platform's password prompt (PASSWORD.CPL) in the Wine tests. It shows
// no window, only the pointer: the test scripts its answer and counts the asks.
//   password-answer.txt beside this module: "ANSWER [UP]"
//     ANSWER: "accept", "refuse", or "close-then-refuse" (asks the owner to close while the
//       check runs, as an impatient user would, then refuses)
//     UP: how long the prompt stays up, running the thread's messages as a modal dialog does;
//       a number of milliseconds, or "held": until the test removes password-prompt-up.txt.
//       Without it the prompt answers at once.
//   password-calls.txt beside this module: one line per ask, written as it starts,
//     TICK RUNNING-FLAG OWNER-CLASS:OWNER-TITLE
//   password-checks.txt beside this module: one line per ask, written as it ends,
//     START-TICK END-TICK ASKS-ALREADY-UP CLOSES INPUTS ANSWER
//     with the WM_CLOSE and the key, button and move messages of the owner that were
//     dispatched while the prompt was up.
//   password-prompt-up.txt beside this module: there while a prompt is up.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "beside_module.h"

static HMODULE self;
static int depth;

static const DWORD kHeldForMs = 20000;  // a test that never lets go still ends

struct Answer {
    char word[32];
    DWORD upMs;
    bool held;
};

struct PromptTraffic {
    int closes;
    int inputs;
};

static bool PathOf(const char* name, char* path)
{
    return PathBesideModule(self, name, path, MAX_PATH);
}

static Answer ReadAnswer()
{
    Answer answer = {"", 0, false};
    char path[MAX_PATH];
    if (!PathOf("password-answer.txt", path))
        return answer;
    FILE* file = std::fopen(path, "r");
    if (!file)
        return answer;
    char line[64];
    if (std::fgets(line, sizeof line, file)) {
        char up[32] = "";
        if (std::sscanf(line, "%31s %31s", answer.word, up) == 2) {
            answer.held = std::strcmp(up, "held") == 0;
            answer.upMs = answer.held ? kHeldForMs : std::strtoul(up, nullptr, 10);
        }
    }
    std::fclose(file);
    return answer;
}

static void AppendLine(const char* name, const char* line)
{
    char path[MAX_PATH];
    if (!PathOf(name, path))
        return;
    FILE* file = std::fopen(path, "ab");
    if (!file)
        return;
    std::fputs(line, file);
    std::fclose(file);
}

static void RecordAsk(HWND owner, DWORD start)
{
    BOOL running = FALSE;
    SystemParametersInfoA(SPI_GETSCREENSAVERRUNNING, 0, &running, 0);
    char className[64] = "";
    char title[64] = "";
    GetClassNameA(owner, className, sizeof className);
    GetWindowTextA(owner, title, sizeof title);
    char line[160];
    std::snprintf(line, sizeof line, "%lu %d %s:%s\n", start, running ? 1 : 0, className, title);
    AppendLine("password-calls.txt", line);
}

static bool PromptIsUp()
{
    char path[MAX_PATH];
    return PathOf("password-prompt-up.txt", path) && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

static void ShowPromptUp(bool up)
{
    char path[MAX_PATH];
    if (!PathOf("password-prompt-up.txt", path))
        return;
    if (!up) {
        DeleteFileA(path);
        return;
    }
    FILE* file = std::fopen(path, "wb");
    if (file)
        std::fclose(file);
}

static bool IsInput(UINT message)
{
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_MOUSEMOVE ||
           message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

// What a modal prompt does while the user types: the thread's messages keep flowing, the
// owner's among them. The owner is left enabled, so the user's input reaches it too.
static PromptTraffic RunPrompt(HWND owner, const Answer& answer)
{
    PromptTraffic traffic = {0, 0};
    if (answer.upMs == 0)
        return traffic;
    DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // Not ours: the loop around the prompt has to see it.
                PostQuitMessage(static_cast<int>(message.wParam));
                return traffic;
            }
            if (message.hwnd == owner && message.message == WM_CLOSE)
                ++traffic.closes;
            if (message.hwnd == owner && IsInput(message.message))
                ++traffic.inputs;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        DWORD elapsed = GetTickCount() - start;
        if (elapsed >= answer.upMs || (answer.held && !PromptIsUp()))
            return traffic;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, answer.held ? 10 : answer.upMs - elapsed, QS_ALLINPUT);
    }
}

extern "C" __declspec(dllexport) BOOL WINAPI VerifyScreenSavePwd(HWND owner)
{
    DWORD start = GetTickCount();
    int alreadyUp = depth++;
    RecordAsk(owner, start);
    if (alreadyUp == 0)
        ShowPromptUp(true);
    // The platform's prompt is a dialog that brings the pointer back; a saver that stays
    // has to hide it again.
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));

    Answer answer = ReadAnswer();
    PromptTraffic traffic = RunPrompt(owner, answer);
    // Only the outermost ask closes, so that a shell which asks again inside the check
    // shows up as one extra ask rather than endless recursion.
    if (std::strcmp(answer.word, "close-then-refuse") == 0 && alreadyUp == 0)
        SendMessageA(owner, WM_CLOSE, 0, 0);
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));

    char line[128];
    std::snprintf(line, sizeof line, "%lu %lu %d %d %d %s\n", start, GetTickCount(), alreadyUp, traffic.closes,
                  traffic.inputs, answer.word[0] ? answer.word : "-");
    AppendLine("password-checks.txt", line);
    if (alreadyUp == 0)
        ShowPromptUp(false);
    --depth;
    return std::strcmp(answer.word, "accept") == 0;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        self = instance;
    return TRUE;
}
