#include "pixel_memory.h"

uint32_t* AllocatePixels(int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    // A 32-bit process cannot hold more than half its address space in one block anyway.
    const unsigned long long bytes = 4ull * static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height);
    if (bytes > 0x7FFFFFFFull)
        return nullptr;
    return static_cast<uint32_t*>(AllocateMemory(static_cast<size_t>(bytes)));
}

void FreePixels(uint32_t*& pixels)
{
    void* memory = pixels;
    FreeMemory(memory);
    pixels = nullptr;
}

// A 32-bit DIB WIDTH pixels wide; a negative HEIGHT keeps its rows from the top down, a
// positive one from the bottom up.
static BITMAPINFO DibInfo(int32_t width, int32_t height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

bool ReadDibPixels(HDC dc, HBITMAP bitmap, int32_t width, int32_t height, uint32_t* dibPixels)
{
    BITMAPINFO info = DibInfo(width, -height);
    return GetDIBits(dc, bitmap, 0, height, dibPixels, &info, DIB_RGB_COLORS) == height;
}

bool ReadPixels(HDC dc, HBITMAP bitmap, int32_t width, int32_t height, uint32_t* pixels)
{
    if (!ReadDibPixels(dc, bitmap, width, height, pixels))
        return false;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < count; ++i)
        pixels[i] = DibPixelOf(pixels[i]);  // the swap is its own inverse; the fourth byte goes
    return true;
}

void WritePixelRows(HDC dc, HBITMAP bitmap, int32_t height, int32_t top, int32_t width, int32_t rows,
                    const uint32_t* dibPixels)
{
    // Scan lines count from the bottom of the bitmap; one call a row keeps each in its place.
    BITMAPINFO info = DibInfo(width, height);
    for (int32_t row = 0; row < rows && top + row < height; ++row)
        SetDIBits(dc, bitmap, height - 1 - (top + row), 1, dibPixels + static_cast<size_t>(width) * row, &info,
                  DIB_RGB_COLORS);
}

void DrawPixels(HDC dc, int32_t left, int32_t top, int32_t width, int32_t height, const uint32_t* dibPixels)
{
    DrawPixelColumns(dc, left, top, width, height, dibPixels, 0, width);
}

void DrawPixelColumns(HDC dc, int32_t left, int32_t top, int32_t width, int32_t height, const uint32_t* dibPixels,
                      int32_t firstColumn, int32_t columns)
{
    if (columns <= 0 || height <= 0)
        return;
    BITMAPINFO info = DibInfo(width, -height);
    SetDIBitsToDevice(dc, left + firstColumn, top, columns, height, firstColumn, 0, 0, height, dibPixels, &info,
                      DIB_RGB_COLORS);
}
