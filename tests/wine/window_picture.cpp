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
    Picture picture;
    picture.width = client.right;
    picture.height = client.bottom;

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    HDC windowDC = GetDC(window);
    HDC memoryDC = CreateCompatibleDC(windowDC);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(windowDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previousBitmap = SelectObject(memoryDC, bitmap);
    BitBlt(memoryDC, 0, 0, picture.width, picture.height, windowDC, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* row = static_cast<const uint32_t*>(bits);
    picture.pixels.assign(row, row + picture.width * picture.height);
    for (uint32_t& pixel : picture.pixels)
        pixel &= 0xFFFFFF;  // the DIB's fourth byte is not a colour
    SelectObject(memoryDC, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(memoryDC);
    ReleaseDC(window, windowDC);
    return picture;
}
