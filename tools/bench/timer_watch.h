#pragma once
// The interval an effect asks for, taken from its own SetTimer call: the benchmark measures a
// tick against the saver's real interval, so the two cannot drift apart.
#include <windows.h>

// From now on, every SetTimer the program makes is noted on its way through.
void WatchTimers();

// The interval of the last timer 200 set, in milliseconds; 0 if none was.
UINT AnimationInterval();
