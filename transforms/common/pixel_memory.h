#pragma once
// Pictures held in memory, and their way to and from bitmaps: read whole once, written a band
// of rows per call, instead of a platform call per pixel. The screen shows the same pixels
// either way. A picture's values are COLORREF values where the pixel functions read it
// (pixel_view.h), and in the order of a 32-bit DIB (DibPixelOf) where it goes to the screen as
// it is; each function says which it takes.
#include <windows.h>

#include <cstdint>

#include "memory_blocks.h"

// WIDTH x HEIGHT zeroed values; NULL when the picture is too large to address or the memory
// is not there.
uint32_t* AllocatePixels(int32_t width, int32_t height);
// Frees and forgets PIXELS; nothing when there are none.
void FreePixels(uint32_t*& pixels);

// BITMAP's WIDTH x HEIGHT pixels as COLORREF values, as GetPixel would read them. BITMAP must
// not be selected into a DC; DC gives the colour format. False when the platform refuses.
bool ReadPixels(HDC dc, HBITMAP bitmap, int32_t width, int32_t height, uint32_t* pixels);

// The same in the order of a 32-bit DIB (DibPixelOf), for pictures that go back to the screen
// as they are.
bool ReadDibPixels(HDC dc, HBITMAP bitmap, int32_t width, int32_t height, uint32_t* dibPixels);

// A pixel in the order a 32-bit DIB keeps it: blue in the low byte.
constexpr uint32_t DibPixelOf(uint32_t colour)
{
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

// Writes ROWS rows of WIDTH DIB-order pixels (DibPixelOf) into BITMAP, HEIGHT rows high,
// from row TOP down, as SetPixel would set them; rows outside the bitmap are left out. BITMAP
// must not be selected into a DC; DC gives the colour format.
void WritePixelRows(HDC dc, HBITMAP bitmap, int32_t height, int32_t top, int32_t width, int32_t rows,
                    const uint32_t* dibPixels);

// Draws WIDTH x HEIGHT DIB-order pixels onto DC at (LEFT, TOP) with one call, as SetPixel would.
void DrawPixels(HDC dc, int32_t left, int32_t top, int32_t width, int32_t height, const uint32_t* dibPixels);

// Draws only COLUMNS columns from FIRST_COLUMN on of those pixels, in their own place. An empty
// area draws nothing.
void DrawPixelColumns(HDC dc, int32_t left, int32_t top, int32_t width, int32_t height, const uint32_t* dibPixels,
                      int32_t firstColumn, int32_t columns);
