#pragma once
// What every saver's effect provides, and the shell's handler it ends with.
#include <windows.h>

// The effect's window procedure: the shell calls it for every message it does not keep back.
LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Closing on input, the hidden cursor and the password request; every EffectProc returns
// through it for each message it does not finish itself.
LRESULT CALLBACK DefaultSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
