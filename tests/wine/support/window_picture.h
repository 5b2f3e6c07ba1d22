#pragma once
// What a window shows, read back from its own device context.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, rows from the top

    uint32_t At(int x, int y) const { return pixels[y * width + x]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Every colour shown, with its number of pixels.
    std::map<uint32_t, int> ColourCounts() const;
};

// The window's client area as it is on the screen now.
Picture CaptureClient(HWND window);

// The top-left WIDTH x HEIGHT of what DC shows.
Picture CaptureDC(HDC dc, int width, int height);

// A bitmap in the screen's format that holds PICTURE; the caller deletes it.
HBITMAP BitmapOf(const Picture& picture);

// What BITMAP, WIDTH x HEIGHT and selected into no DC, holds.
Picture CaptureBitmap(HBITMAP bitmap, int width, int height);

// The top-left WIDTH x HEIGHT of the desktop: the wallpaper the test runner gave it
// (C:\wall.bmp, the desktop's size). Waits until the screen shows it there again, as windows
// of earlier tests may have left it unpainted for a moment; a failure of the test if it never
// does.
Picture DesktopCorner(int width, int height);

// Equal pictures, or how many pixels differ and the first few of them.
::testing::AssertionResult SamePicture(const Picture& shown, const Picture& expected);
