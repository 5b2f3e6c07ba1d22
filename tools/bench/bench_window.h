#pragma once
// The full-screen saver window, made as the shell makes it, for a benchmark to drive.
#include <windows.h>

// Registers the shell's class and creates the topmost screen-sized window in front of the
// effect (its WM_CREATE runs inside), with a pane for each monitor where there are several,
// then notes it in saverState as the shell does.
HWND CreateFullScreenSaverWindow();

// Handles every message waiting for the window except its timer, whose ticks the benchmark
// gives itself. With nothing left, the platform puts what was drawn on the screen, as it
// does whenever a saver's message loop waits. False once the window is gone.
bool HandleWaitingMessages();
