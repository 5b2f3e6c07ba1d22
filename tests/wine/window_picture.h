#pragma once
// What a window shows, read back from its own device context.
#include <windows.h>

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
