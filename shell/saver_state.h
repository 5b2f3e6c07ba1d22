#pragma once
// The shell's one global record. Effects may read mainWindow; nothing else of theirs touches it.
#include <windows.h>

typedef BOOL(WINAPI* VerifyScreenSavePwdProc)(HWND);
typedef HIMC(WINAPI* ImmAssociateContextProc)(HWND, HIMC);

struct SaverState {
    HINSTANCE instance;
    HWND mainWindow;  // still 0 while WM_CREATE runs
    BOOL isPreview;
    BOOL isClosing;
    BOOL inPasswordCheck;
    HMODULE passwordModule;
    VerifyScreenSavePwdProc verifyPassword;
    HMODULE immModule;
    ImmAssociateContextProc immAssociateContext;
    HIMC savedImeContext;
    BOOL isWin9x;
    DWORD wakeThreshold;
    DWORD lastPasswordAsk;
    POINT lastCursorPos;
};

extern SaverState saverState;

// The password gate's own message to the saver window, which DefaultSaverProc answers by
// asking for the password: the first number the platform leaves to a program's own messages.
constexpr UINT kAskPasswordMessage = WM_APP;

// What the display settings ask of a saver, and the pieces the modes are made of. SHOW_STATE,
// how the starter asked for the window to be shown, is passed in and not used: a saver's
// window is shown as its mode decides, full screen on top or inside the preview area.
int SaverMain(HINSTANCE instance, const char* arguments, int showState);
void SaverStartup();
int RunSaverWindow(HWND parent);
int ShowAboutBox(HWND owner);
INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

LRESULT CALLBACK ShellWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PasswordGate(HWND window);
void LoadPasswordModule();
void UnloadPasswordModule();
void SetSaverRunning(BOOL running);
int ChangePassword(const char* text);
