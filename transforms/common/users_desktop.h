#pragma once
// On the NT family the system may start a saver on a desktop of its own (always where the
// saver is password-protected, and on today's Windows often without), whose desktop window
// shows nothing of the user's: a picture of it would be one flat colour. There a transform
// takes its picture from the user's desktop as it shows with no window open: the desktop's
// colour and the wallpaper, placed as the user's settings say.
#include <windows.h>

// Whether the saver runs on a desktop other than the one the user works on ("Default"). The
// 95/98 family has one desktop and answers no; so does a system without the functions to ask.
bool OnADesktopOfItsOwn();

// Draws onto DC the WIDTH x HEIGHT of the user's desktop, as it shows with no window open, that
// lies on the screen at LEFT, TOP: a monitor's picture, for the monitor there. What cannot be
// read of the wallpaper leaves the desktop's colour.
void DrawUsersDesktop(HDC dc, int left, int top, int width, int height);
