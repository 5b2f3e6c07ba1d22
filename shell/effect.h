#pragma once
// What every saver's effect provides, and the shell's handler it ends with.
#include <windows.h>

#include "monitor_layout.h"

// The effect's window procedure: the shell calls it for every message it does not keep back.
LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Closing on input, the hidden cursor and the password request; every EffectProc returns
// through it for each message it does not finish itself.
LRESULT CALLBACK DefaultSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// On a PC with several monitors the full-screen saver runs its effect once per monitor, each
// in a pane of its own: a child of the saver window that covers that monitor, where the effect
// runs as it would on a PC with that monitor alone. An effect keeps its state per pane, by the
// pane's index; the one window of a one-monitor PC, and the preview, are pane 0.
bool IsPane(HWND window);
int PaneOf(HWND window);
