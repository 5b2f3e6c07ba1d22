#pragma once
// The window procedure the desktop transforms share. The saver window's DC is fetched when a
// message arrives and given back before the message goes on to the shell, on every path, so
// hours of running cannot use up device contexts. An effect's memory DCs live within one
// message too, but for Beamspot's: it keeps its picture selected into one from an erase to the
// next, and the window's end frees it.
#include <windows.h>

#include "animation_timer.h"
#include "effect.h"

// A transform is its state, one for each pane (effect.h), and four steps on it.
template <typename State>
struct TransformEffect {
    UINT timerInterval;          // milliseconds between steps
    State (&states)[kMaxPanes];  // each made whole again, all zero, when its pane is created
    // Takes the picture and makes the buffers; FALSE when there is nothing to animate, and
    // then no timer runs and the window keeps showing the desktop.
    BOOL (*create)(State& state, HWND window, HDC windowDC);
    void (*step)(State& state, HWND window, HDC windowDC);
    // Answers the window's erase: puts on DC what the window shows by now (the screen the user
    // saw, until the effect first draws), or, for Beamspot, a new picture of the desktop.
    void (*repaint)(State& state, HWND window, HDC dc);
    void (*destroy)(State& state);  // frees whatever create made, also after a FALSE
};

template <typename State>
LRESULT TransformProc(const TransformEffect<State>& effect, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    State& state = effect.states[PaneOf(window)];
    HDC windowDC = GetDC(window);
    switch (message) {
    case WM_CREATE:
        state = State{};
        if (effect.create(state, window, windowDC))
            StartAnimation(window, effect.timerInterval);
        break;
    case WM_TIMER:
        effect.step(state, window, windowDC);
        break;
    case WM_ERASEBKGND:
        // Never the black class background: the window goes on showing its picture, which
        // until the first step is the screen as it was.
        effect.repaint(state, window, reinterpret_cast<HDC>(wParam));
        ReleaseDC(window, windowDC);
        return 0;
    case WM_DESTROY:
        effect.destroy(state);
        EndAnimation(window);
        break;
    }
    ReleaseDC(window, windowDC);
    return DefaultSaverProc(window, message, wParam, lParam);
}
