/*
 * Produces pictures of what lies under a window. CopyDesktop fills a DC from the screen or from
 * DrawUsersDesktop, CopyOfDesktop wraps that in a new compatible bitmap, and the Take functions
 * choose the origin, in desktop-window or screen coordinates. ShowBitmap draws a bitmap back to a
 * DC and FreeBitmap releases it.
 */
#include "desktop_snapshot.h"

#include "effect.h"
#include "pixel_memory.h"
#include "users_desktop.h"

HBITMAP CreatePictureBitmap(HDC dc, int width, int height)
{
    // A zero or negative size gives null instead of a bitmap; callers treat null as no picture.
    return width > 0 && height > 0 ? CreateCompatibleBitmap(dc, width, height) : nullptr;
}

void CopyDesktop(HDC dc, int left, int top, int width, int height)
{
    // When OnADesktopOfItsOwn holds, the picture is drawn by DrawUsersDesktop instead of copied
    // from the screen.
    if (OnADesktopOfItsOwn()) {
        DrawUsersDesktop(dc, left, top, width, height);
        return;
    }
    HWND desktopWindow = GetDesktopWindow();
    HDC desktopDC = GetDC(desktopWindow);
    BitBlt(dc, 0, 0, width, height, desktopDC, left, top, SRCCOPY);
    ReleaseDC(desktopWindow, desktopDC);
}

// The WIDTH x HEIGHT of the desktop from (LEFT, TOP) in a bitmap compatible with the window.
static HBITMAP CopyOfDesktop(HDC windowDC, int left, int top, int width, int height)
{
    HDC memoryDC = CreateCompatibleDC(windowDC);
    HBITMAP snapshot = CreatePictureBitmap(windowDC, width, height);
    if (snapshot) {
        HGDIOBJ previousBitmap = SelectObject(memoryDC, snapshot);
        CopyDesktop(memoryDC, left, top, width, height);
        // The previous bitmap goes back in before the DC is deleted, so the snapshot can be
        // selected elsewhere.
        SelectObject(memoryDC, previousBitmap);
    }
    DeleteDC(memoryDC);
    return snapshot;
}

POINT DesktopOriginOf(HWND window)
{
    // A pane's corner in the desktop window's own coordinates, whichever point of the screen
    // the platform puts that window's origin at.
    POINT origin = {0, 0};
    if (IsPane(window))
        MapWindowPoints(window, GetDesktopWindow(), &origin, 1);
    return origin;
}

HBITMAP TakeDesktopSnapshot(HWND window, HDC windowDC, int width, int height)
{
    const POINT origin = DesktopOriginOf(window);
    return CopyOfDesktop(windowDC, origin.x, origin.y, width, height);
}

HBITMAP TakeScreenSnapshot(HWND window, HDC windowDC, int width, int height)
{
    POINT origin = {0, 0};
    // Screen coordinates of the client area's corner, unlike DesktopOriginOf, which maps only
    // panes.
    ClientToScreen(window, &origin);
    return CopyOfDesktop(windowDC, origin.x, origin.y, width, height);
}

uint32_t* TakeScreenPixels(HWND window, HDC windowDC, int32_t width, int32_t height)
{
    HBITMAP snapshot = TakeScreenSnapshot(window, windowDC, width, height);
    uint32_t* pixels = AllocatePixels(width, height);
    // On any failure the pixels are freed; the bitmap is freed either way, since only the pixels
    // are returned.
    if (!snapshot || !pixels || !ReadDibPixels(windowDC, snapshot, width, height, pixels))
        FreePixels(pixels);
    FreeBitmap(snapshot);
    return pixels;
}

void ShowBitmap(HDC dc, HBITMAP bitmap, int width, int height)
{
    if (!bitmap)
        return;
    HDC memoryDC = CreateCompatibleDC(dc);
    HGDIOBJ previousBitmap = SelectObject(memoryDC, bitmap);
    BitBlt(dc, 0, 0, width, height, memoryDC, 0, 0, SRCCOPY);
    SelectObject(memoryDC, previousBitmap);
    DeleteDC(memoryDC);
}

void FreeBitmap(HBITMAP& bitmap)
{
    if (bitmap)
        DeleteObject(bitmap);
    // Nulled so a second call, or ShowBitmap on it, does nothing.
    bitmap = nullptr;
}
