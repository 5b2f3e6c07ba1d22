#pragma once
// The picture a desktop transform starts from, and a whole picture in a bitmap shown on the
// window at once.
#include <windows.h>

#include <cstdint>

// A bitmap of WIDTH x HEIGHT compatible with DC, for a picture; NULL for an empty size, where
// the platform hands out its stock 1 x 1 bitmap, which is not ours to delete.
HBITMAP CreatePictureBitmap(HDC dc, int width, int height);

// What the desktop shows at LEFT, TOP (on the desktop window's DC), WIDTH x HEIGHT of it, onto
// DC at (0, 0): the desktop window's pixels, or, where the saver runs on a desktop of its own
// (users_desktop.h), the user's desktop as it shows with no window open.
void CopyDesktop(HDC dc, int left, int top, int width, int height);

// The two snapshots read the same source, the desktop window's DC, which shows the screen as
// it is now, and differ only in where they start reading. Each is a bitmap compatible with the
// saver window's DC that holds WIDTH x HEIGHT of the screen pixel for pixel; NULL when no
// bitmap of that size can be made.

// From the top-left corner of the monitor WINDOW covers: the screen's, but for a pane of a PC
// with several monitors (effect.h), which takes its own monitor's picture.
HBITMAP TakeDesktopSnapshot(HWND window, HDC windowDC, int width, int height);

// Where that corner is on the desktop window's DC.
POINT DesktopOriginOf(HWND window);

// From the top-left corner of WINDOW's client area: what the user saw where the window is.
// Not read from the window itself, which on some platforms (Wine) reads as black until it
// has painted.
HBITMAP TakeScreenSnapshot(HWND window, HDC windowDC, int width, int height);

// TakeScreenSnapshot's picture read into memory as DIB-order pixels (pixel_memory.h), for
// effects that draw from there; NULL when the picture cannot be taken or held. Free it with
// FreePixels.
uint32_t* TakeScreenPixels(HWND window, HDC windowDC, int32_t width, int32_t height);

// Copies BITMAP, WIDTH x HEIGHT, onto DC at (0, 0) in one piece; nothing without a bitmap.
void ShowBitmap(HDC dc, HBITMAP bitmap, int width, int height);

// Deletes a bitmap the effect made and forgets it; nothing when there is none.
void FreeBitmap(HBITMAP& bitmap);
