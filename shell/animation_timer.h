#pragma once
// Timer 200, every saver's one timer: each of its ticks is a step of the effect's animation.
// The program keeps one record of it per pane (effect.h), whichever window procedure starts
// and stops it.
#include <windows.h>

// Ticks every INTERVAL milliseconds from now on, as WM_TIMER messages to WINDOW.
void StartAnimation(HWND window, UINT interval);

// No more ticks, for an effect that has reached its still picture. The record stays:
// WM_DESTROY stops the timer again, which for a timer already gone does nothing.
void StopAnimation(HWND window);

// The window's end: no more ticks, and a window made later starts with no timer on record.
void EndAnimation(HWND window);
