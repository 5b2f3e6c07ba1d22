// An effect that tells what floating-point precision a saver runs with: the window's creation
// ends the process with the x87 precision field as its exit code, 2 for the 53 bits of a
// double (as Windows starts a thread), 3 for the 64 bits a C runtime's start-up leaves.
#include "double_precision.h"
#include "effect.h"

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        ExitProcess(FloatingPointControl() >> 8 & 3);
    return DefaultSaverProc(window, message, wParam, lParam);
}
