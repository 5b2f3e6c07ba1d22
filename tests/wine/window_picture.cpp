/*
 * Reads pixels back into a Picture. CaptureClient sizes the capture by the client rectangle and
 * passes the window's DC to CaptureDC. CaptureDC copies that DC into a 32-bit top-down DIB section
 * and keeps only each pixel's colour bytes. ColourCounts then tallies a picture's pixels by
 * colour.
 */
#include "window_picture.h"

std::map<uint32_t, int> Picture::ColourCounts() const
{
    std::map<uint32_t, int> counts;
    for (uint32_t pixel : pixels)
        ++counts[pixel];
    return counts;
}

Picture CaptureClient(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    HDC windowDC = GetDC(window);
    Picture picture = CaptureDC(windowDC, client.right, client.bottom);
    ReleaseDC(window, windowDC);
    return picture;
}

Picture CaptureDC(HDC dc, int width, int height)
{
    Picture picture;
    picture.width = width;
    picture.height = height;

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    // A negative height puts the top row first in memory, the row order Picture::At indexes by.
    info.bmiHeader.biHeight = -picture.height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    HDC memoryDC = CreateCompatibleDC(dc);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previousBitmap = SelectObject(memoryDC, bitmap);
    BitBlt(memoryDC, 0, 0, picture.width, picture.height, dc, 0, 0, SRCCOPY);
    // Batched drawing must be finished before the section's memory is read directly through bits.
    GdiFlush();
    const auto* row = static_cast<const uint32_t*>(bits);
    picture.pixels.assign(row, row + picture.width * picture.height);
    for (uint32_t& pixel : picture.pixels)
        pixel &= 0xFFFFFF;  // the DIB's fourth byte is not a colour
    SelectObject(memoryDC, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(memoryDC);
    return picture;
}
