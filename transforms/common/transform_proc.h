#pragma once
// The window procedure the desktop transforms share. The saver window's DC is fetched when a
// message arrives and given back before the message goes on to the shell, on every path, so
// hours of running cannot use up device contexts. An effect's memory DCs live within one
// message too, but for Beamspot's: it keeps its picture selected into one from an erase to the
// next, and the window's end frees it.
#include <windows.h>

// Each step is given the record's context: what a frame that serves several effects needs to
// know of the one it runs (still_transform.h). An effect that keeps all it needs itself has none.
struct TransformEffect {
    UINT timerInterval;  // milliseconds between steps
    // Takes the picture and makes the buffers; FALSE when there is nothing to animate, and
    // then no timer runs and the window keeps showing the desktop.
    BOOL (*create)(HWND window, HDC windowDC, const void* context);
    void (*step)(HWND window, HDC windowDC, const void* context);
    // Puts on DC what the window is showing, for when the platform asks for it again: the
    // screen the user saw until the effect first draws.
    void (*repaint)(HWND window, HDC dc, const void* context);
    void (*destroy)(const void* context);  // frees whatever create made, also after a FALSE
    const void* context;
};

LRESULT TransformProc(const TransformEffect& effect, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
