#pragma once
// The shell's own saver window, run in a test program: RunSaverWindow makes the window and
// runs its message loop as in a real saver, and the test's body runs inside that loop once
// the window is up, so saverState.mainWindow is set exactly as the effects expect.
#include <windows.h>

#include <functional>

using SaverBody = std::function<void(HWND saver)>;

// A full-screen run (RunSaverWindow(NULL)). The window is destroyed when the body returns.
// Returns the run's exit code.
int RunFullScreenSaver(const SaverBody& body);

// A preview run in a visible pop-up of WIDTH x HEIGHT at the desktop's top left that stands in
// for the settings page's preview area (RunSaverWindow(area)). When the body returns the area
// is destroyed, taking the saver window with it, as when the settings page closes.
// The body gets the saver window; GetParent gives the area.
int RunPreviewSaver(int width, int height, const SaverBody& body);

// Sends WM_TIMER with timer id 200 straight to the saver window COUNT times.
void SendTicks(HWND saver, int count);
