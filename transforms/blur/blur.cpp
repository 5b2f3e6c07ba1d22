// Blur: pass after pass of the kernel over the desktop's picture, one row per tick; each
// finished pass is shown at once and is the input of the next. The picture is read from the
// screen once; the passes work on two arrays, and each finished pass is written into the
// snapshot, which thus always holds what the window shows.
#include <cstring>

#include "blur_kernel.h"
#include "desktop_snapshot.h"
#include "effect.h"
#include "pixel_memory.h"
#include "transform_proc.h"

static HBITMAP DesktopSnapshot;
static uint32_t* currentPixels;  // the input of the pass under way: what the window shows
static uint32_t* nextPixels;     // its output
static int32_t width;
static int32_t height;
static int32_t currentRow;
static BOOL isReady;

// Without room for the two arrays there is no blur: the desktop stays, and input still
// closes the saver.
static BOOL CreateBlur(HWND window, HDC windowDC, const void*)
{
    RECT client;
    GetClientRect(window, &client);
    width = client.right;
    height = client.bottom;
    currentPixels = AllocatePixels(width, height);
    nextPixels = AllocatePixels(width, height);
    DesktopSnapshot = TakeDesktopSnapshot(windowDC, width, height);
    currentRow = 0;
    isReady = currentPixels && nextPixels && DesktopSnapshot &&
              ReadPixels(windowDC, DesktopSnapshot, width, height, currentPixels);
    return isReady;
}

static void BlurRow(HWND, HDC windowDC, const void*)
{
    if (!isReady)
        return;
    const PixelView picture = {currentPixels, width, height};
    uint32_t* next = nextPixels + static_cast<size_t>(width) * currentRow;
    for (int32_t x = 0; x < width; ++x)
        next[x] = BlurPixel(picture, x, currentRow);

    if (currentRow == height - 1) {
        const size_t count = static_cast<size_t>(width) * height;
        std::memcpy(currentPixels, nextPixels, sizeof(uint32_t) * count);
        // The next pass writes every value of nextPixels again: it can carry the picture to the
        // bitmap on the way.
        for (size_t i = 0; i < count; ++i)
            nextPixels[i] = DibPixelOf(nextPixels[i]);
        WritePixelRows(windowDC, DesktopSnapshot, height, 0, width, height, nextPixels);
        ShowBitmap(windowDC, DesktopSnapshot, width, height);
        currentRow = 0;
    } else {
        ++currentRow;
    }
}

static void RepaintBlur(HWND, HDC dc, const void*)
{
    ShowBitmap(dc, DesktopSnapshot, width, height);
}

static void DestroyBlur(const void*)
{
    FreeBitmap(DesktopSnapshot);
    FreePixels(currentPixels);
    FreePixels(nextPixels);
    isReady = FALSE;
}

// Rows come as fast as the platform delivers ticks.
static const TransformEffect kBlur = {1, CreateBlur, BlurRow, RepaintBlur, DestroyBlur, nullptr};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TransformProc(kBlur, window, message, wParam, lParam);
}
