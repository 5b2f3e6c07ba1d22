#include "desktop_snapshot.h"

HBITMAP TakeDesktopSnapshot(HDC windowDC, int width, int height)
{
    HWND desktopWindow = GetDesktopWindow();
    HDC desktopDC = GetDC(desktopWindow);
    HDC memoryDC = CreateCompatibleDC(windowDC);
    HBITMAP snapshot = CreateCompatibleBitmap(windowDC, width, height);
    if (snapshot) {
        HGDIOBJ previousBitmap = SelectObject(memoryDC, snapshot);
        BitBlt(memoryDC, 0, 0, width, height, desktopDC, 0, 0, SRCCOPY);
        SelectObject(memoryDC, previousBitmap);
    }
    DeleteDC(memoryDC);
    ReleaseDC(desktopWindow, desktopDC);
    return snapshot;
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
    bitmap = nullptr;
}
