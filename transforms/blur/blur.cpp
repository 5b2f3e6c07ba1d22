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

struct BlurState {
    HBITMAP desktopSnapshot;
    uint32_t* currentPixels;  // the input of the pass under way: what the window shows
    uint32_t* nextPixels;     // its output
    int32_t width;
    int32_t height;
    int32_t currentRow;
    BOOL isReady;
};

static BlurState blurs[kMaxPanes];

// Without room for the two arrays there is no blur: the desktop stays, and input still
// closes the saver.
static BOOL CreateBlur(BlurState& blur, HWND window, HDC windowDC)
{
    RECT client;
    GetClientRect(window, &client);
    blur.width = client.right;
    blur.height = client.bottom;
    blur.currentPixels = AllocatePixels(blur.width, blur.height);
    blur.nextPixels = AllocatePixels(blur.width, blur.height);
    blur.desktopSnapshot = TakeDesktopSnapshot(window, windowDC, blur.width, blur.height);
    blur.isReady = blur.currentPixels && blur.nextPixels && blur.desktopSnapshot &&
                   ReadPixels(windowDC, blur.desktopSnapshot, blur.width, blur.height, blur.currentPixels);
    return blur.isReady;
}

static void BlurRow(BlurState& blur, HWND, HDC windowDC)
{
    if (!blur.isReady)
        return;
    const int32_t width = blur.width;
    const int32_t height = blur.height;
    const PixelView picture = {blur.currentPixels, width, height};
    uint32_t* next = blur.nextPixels + static_cast<size_t>(width) * blur.currentRow;
    for (int32_t x = 0; x < width; ++x)
        next[x] = BlurPixel(picture, x, blur.currentRow);

    if (blur.currentRow == height - 1) {
        const size_t count = static_cast<size_t>(width) * height;
        std::memcpy(blur.currentPixels, blur.nextPixels, sizeof(uint32_t) * count);
        // The next pass writes every value of nextPixels again: it can carry the picture to the
        // bitmap on the way.
        for (size_t i = 0; i < count; ++i)
            blur.nextPixels[i] = DibPixelOf(blur.nextPixels[i]);
        WritePixelRows(windowDC, blur.desktopSnapshot, height, 0, width, height, blur.nextPixels);
        ShowBitmap(windowDC, blur.desktopSnapshot, width, height);
        blur.currentRow = 0;
    } else {
        ++blur.currentRow;
    }
}

static void RepaintBlur(BlurState& blur, HWND, HDC dc)
{
    ShowBitmap(dc, blur.desktopSnapshot, blur.width, blur.height);
}

static void DestroyBlur(BlurState& blur)
{
    FreeBitmap(blur.desktopSnapshot);
    FreePixels(blur.currentPixels);
    FreePixels(blur.nextPixels);
    blur.isReady = FALSE;
}

// Rows come as fast as the platform delivers ticks.
static const TransformEffect<BlurState> kBlur = {1, blurs, CreateBlur, BlurRow, RepaintBlur, DestroyBlur};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TransformProc(kBlur, window, message, wParam, lParam);
}
