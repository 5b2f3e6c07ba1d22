#pragma once
// The shell's one global record, SaverState. Effects may read mainWindow; nothing else of
// theirs touches it. What the parts of the shell call of one another is in shell.h.
#include <windows.h>

#include "monitor_layout.h"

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
    // Full screen, the monitors the windows were made for: on a PC with several, mainWindow
    // covers them all and holds a pane for each (effect.h). No panes on one monitor and in the
    // preview, where mainWindow runs the effect itself.
    MonitorLayout monitors;
};

extern SaverState saverState;
