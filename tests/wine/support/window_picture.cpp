/*
 * Copies what a DC or window shows into a Picture of 0xRRGGBB pixels, top row first, through a
 * 32-bit DIB section, and can turn a Picture back into a bitmap. CaptureClient and CaptureBitmap
 * only provide a DC for CaptureDC. DesktopCorner waits until the desktop shows the wallpaper's
 * corner, and SamePicture compares two Pictures pixel by pixel.
 */
#include "window_picture.h"

#include <cstdio>
#include <string>

std::map<uint32_t, int> Picture::ColourCounts() const
{
    std::map<uint32_t, int> counts;
    for (uint32_t pixel : pixels)
        ++counts[pixel];
    return counts;
}

// A 32-bit DIB of the picture's size, rows from the top, 0xRRGGBB as Picture keeps them.
static BITMAPINFO InfoOf(const Picture& picture)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    // A negative height makes the DIB top-down, so row 0 in memory is the top row.
    info.bmiHeader.biHeight = -picture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

Picture CaptureClient(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    HDC windowDC = GetDC(window);
    // The client rectangle's origin is 0,0, so its right and bottom are the width and height.
    Picture picture = CaptureDC(windowDC, client.right, client.bottom);
    ReleaseDC(window, windowDC);
    return picture;
}

Picture CaptureDC(HDC dc, int width, int height)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    BITMAPINFO info = InfoOf(picture);

    HDC memoryDC = CreateCompatibleDC(dc);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previousBitmap = SelectObject(memoryDC, bitmap);
    BitBlt(memoryDC, 0, 0, picture.width, picture.height, dc, 0, 0, SRCCOPY);
    // Pending GDI drawing into the DIB is finished before its bits are read.
    GdiFlush();
    const auto* row = static_cast<const uint32_t*>(bits);
    // Row-major with no padding, since 32-bit rows are always a whole number of DWORDs.
    picture.pixels.assign(row, row + picture.width * picture.height);
    for (uint32_t& pixel : picture.pixels)
        pixel &= 0xFFFFFF;  // the DIB's fourth byte is not a colour
    SelectObject(memoryDC, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(memoryDC);
    return picture;
}

HBITMAP BitmapOf(const Picture& picture)
{
    BITMAPINFO info = InfoOf(picture);
    HDC screenDC = GetDC(nullptr);
    // A screen-compatible bitmap, filled from the pixels through the same top-down DIB layout.
    HBITMAP bitmap = CreateCompatibleBitmap(screenDC, picture.width, picture.height);
    SetDIBits(screenDC, bitmap, 0, picture.height, picture.pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screenDC);
    return bitmap;
}

Picture CaptureBitmap(HBITMAP bitmap, int width, int height)
{
    HDC screenDC = GetDC(nullptr);
    HDC memoryDC = CreateCompatibleDC(screenDC);
    HGDIOBJ previousBitmap = SelectObject(memoryDC, bitmap);
    Picture picture = CaptureDC(memoryDC, width, height);
    SelectObject(memoryDC, previousBitmap);
    DeleteDC(memoryDC);
    ReleaseDC(nullptr, screenDC);
    return picture;
}

Picture DesktopCorner(int width, int height)
{
    HBITMAP wallpaper = static_cast<HBITMAP>(
        LoadImageA(nullptr, "C:\\wall.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!wallpaper) {
        ADD_FAILURE() << "no wallpaper at C:\\wall.bmp";
        return Picture();
    }
    // The wallpaper's own top-left corner, which is what the desktop should show there.
    const Picture corner = CaptureBitmap(wallpaper, width, height);
    DeleteObject(wallpaper);

    HWND desktop = GetDesktopWindow();
    const DWORD start = GetTickCount();
    for (;;) {
        HDC desktopDC = GetDC(desktop);
        const Picture shown = CaptureDC(desktopDC, width, height);
        ReleaseDC(desktop, desktopDC);
        if (shown.pixels == corner.pixels)
            break;
        // Unsigned subtraction keeps the 5000 ms limit right across a tick-count wrap; the desktop
        // is polled every 20 ms.
        if (GetTickCount() - start > 5000) {
            ADD_FAILURE() << "the desktop does not show its wallpaper: " << SamePicture(shown, corner).message();
            break;
        }
        Sleep(20);
    }
    return corner;
}

::testing::AssertionResult SamePicture(const Picture& shown, const Picture& expected)
{
    if (shown.width != expected.width || shown.height != expected.height)
        return ::testing::AssertionFailure() << "a picture of " << shown.width << "x" << shown.height;
    int wrong = 0;
    std::string first;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            // Every differing pixel is counted but only the first three are described; ++wrong
            // runs only for pixels that differ.
            if (shown.At(x, y) != expected.At(x, y) && ++wrong <= 3) {
                char line[96];
                snprintf(line, sizeof line, " (%d, %d) shows %06x, not %06x;", x, y, shown.At(x, y), expected.At(x, y));
                first += line;
            }
        }
    if (wrong)
        return ::testing::AssertionFailure() << wrong << " pixels differ:" << first;
    return ::testing::AssertionSuccess();
}
