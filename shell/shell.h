#pragma once
// The shell's parts and what they call of one another: the modes, the window procedures, the
// password gate and the panes; test programs and benchmarks drive a saver through them too.
#include <windows.h>

#include "saver_state.h"

// The password gate's own message to the saver window, which DefaultSaverProc answers by
// asking for the password: the first number the platform leaves to a program's own messages.
constexpr UINT kAskPasswordMessage = WM_APP;

// What the display settings ask of a saver, and the pieces the modes are made of. SHOW_STATE,
// how the starter asked for the window to be shown, is passed in and not used: a saver's
// window is shown as its mode decides, full screen on top or inside the preview area.
int SaverMain(HINSTANCE instance, const char* arguments, int showState);
void SaverStartup();
int RunSaverWindow(HWND parent);
// The panes of the monitors' layout in FRAME, the full-screen window made hidden where there
// are any, each of CLASS_NAME with its index as its id; then FRAME is shown.
void CreatePanes(HWND frame, const char* className);
// The windows the effect of SAVER, the saver window, runs in: its panes, or SAVER itself; for
// programs that drive an effect themselves, as the tests and the benchmarks do.
int EffectWindowsOf(HWND saver, HWND (&windows)[kMaxPanes]);
int ShowAboutBox(HWND owner);
INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

LRESULT CALLBACK ShellWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PasswordGate(HWND window);
void LoadPasswordModule();
void UnloadPasswordModule();
void SetSaverRunning(BOOL running);
int ChangePassword(const char* text);
