// Blur: pass after pass of the kernel over the desktop's picture, one row per tick; each
// finished pass is shown at once and is the input of the next. The picture is read from the
// screen once; the passes work on two arrays and write each finished row into the snapshot,
// which is also what the window is shown from.
#include <cstring>

#include "blur_kernel.h"
#include "desktop_snapshot.h"
#include "effect.h"
#include "pixel_memory.h"
#include "transform_proc.h"

static HBITMAP DesktopSnapshot;
static uint32_t* currentPixels;  // the input of the pass under way: what the window shows
static uint32_t* nextPixels;     // its output
static uint32_t* rowPixels;      // a row on its way to a bitmap or the window
static int32_t width;
static int32_t height;
static int32_t currentRow;
static BOOL isReady;

// Without room for the two arrays there is no blur: the desktop stays, and input still
// closes the saver.
static BOOL CreateBlur(HWND window, HDC windowDC)
{
    RECT client;
    GetClientRect(window, &client);
    width = client.right;
    height = client.bottom;
    currentPixels = AllocatePixels(width, height);
    nextPixels = AllocatePixels(width, height);
    rowPixels = AllocatePixels(width, 1);
    DesktopSnapshot = TakeDesktopSnapshot(windowDC, width, height);
    currentRow = 0;
    isReady = currentPixels && nextPixels && rowPixels && DesktopSnapshot &&
              ReadPixels(windowDC, DesktopSnapshot, width, height, currentPixels);
    return isReady;
}

static void BlurRow(HWND, HDC windowDC)
{
    if (!isReady)
        return;
    const PixelView picture = {currentPixels, width, height};
    uint32_t* next = nextPixels + static_cast<size_t>(width) * currentRow;
    for (int32_t x = 0; x < width; ++x) {
        next[x] = BlurPixel(picture, x, currentRow);
        rowPixels[x] = DibPixelOf(next[x]);
    }
    HDC memoryDC = CreateCompatibleDC(windowDC);
    HGDIOBJ previousBitmap = SelectObject(memoryDC, DesktopSnapshot);
    DrawPixelRows(memoryDC, currentRow, width, 1, rowPixels);
    SelectObject(memoryDC, previousBitmap);
    DeleteDC(memoryDC);

    if (currentRow == height - 1) {
        std::memcpy(currentPixels, nextPixels, sizeof(uint32_t) * width * height);
        ShowBitmap(windowDC, DesktopSnapshot, width, height);
        currentRow = 0;
    } else {
        ++currentRow;
    }
}

// Mid-pass the snapshot already holds rows of the next picture: the window's picture is the
// pass's input.
static void RepaintBlur(HDC dc)
{
    if (!isReady) {
        ShowBitmap(dc, DesktopSnapshot, width, height);
        return;
    }
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* shown = currentPixels + static_cast<size_t>(width) * y;
        for (int32_t x = 0; x < width; ++x)
            rowPixels[x] = DibPixelOf(shown[x]);
        DrawPixelRows(dc, y, width, 1, rowPixels);
    }
}

static void DestroyBlur()
{
    FreeBitmap(DesktopSnapshot);
    FreePixels(currentPixels);
    FreePixels(nextPixels);
    FreePixels(rowPixels);
    isReady = FALSE;
}

// Rows come as fast as the platform delivers ticks.
static const TransformEffect kBlur = {1, CreateBlur, BlurRow, RepaintBlur, DestroyBlur};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TransformProc(kBlur, window, message, wParam, lParam);
}
