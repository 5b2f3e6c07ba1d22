#include "still_transform.h"

#include "animation_timer.h"
#include "desktop_snapshot.h"
#include "pixel_memory.h"
#include "transform_proc.h"

static HBITMAP DesktopSnapshot;
static HBITMAP resultBitmap;
static uint32_t* snapshotPixels;  // the snapshot, read once, as the band function sees it
static uint32_t* bandPixels;      // the band being made
static int32_t width;
static int32_t height;
static int32_t bandTop;
static BOOL isReady;  // every buffer there and the snapshot read
static BOOL isShown;

static const StillTransform& TransformOf(const void* context)
{
    return *static_cast<const StillTransform*>(context);
}

static BOOL CreateStill(HWND window, HDC windowDC, const void* context)
{
    bandTop = 0;
    isShown = FALSE;
    RECT client;
    GetClientRect(window, &client);
    width = client.right;
    height = client.bottom;
    DesktopSnapshot = TakeDesktopSnapshot(windowDC, width, height);
    resultBitmap = CreatePictureBitmap(windowDC, width, height);
    snapshotPixels = AllocatePixels(width, height);
    bandPixels = AllocatePixels(width, TransformOf(context).bandRows);
    isReady = DesktopSnapshot && resultBitmap && snapshotPixels && bandPixels &&
              ReadPixels(windowDC, DesktopSnapshot, width, height, snapshotPixels);
    return isReady;
}

static void MakeBand(HWND window, HDC windowDC, const void* context)
{
    if (!isReady)
        return;
    const StillTransform& transform = TransformOf(context);
    const int32_t rows = transform.bandRows;
    const PixelView picture = {snapshotPixels, width, height};
    transform.makeBand(picture, bandTop, rows, bandPixels);
    for (int32_t i = 0; i < width * rows; ++i)
        bandPixels[i] = DibPixelOf(bandPixels[i]);

    WritePixelRows(windowDC, resultBitmap, height, bandTop, width, rows, bandPixels);

    if (bandTop < height - 1) {
        bandTop += rows;
    } else {
        ShowBitmap(windowDC, resultBitmap, width, height);
        isShown = TRUE;
        bandTop = 0;
        StopAnimation(window);
    }
}

static void RepaintStill(HWND, HDC dc, const void*)
{
    ShowBitmap(dc, isShown ? resultBitmap : DesktopSnapshot, width, height);
}

static void DestroyStill(const void*)
{
    FreeBitmap(DesktopSnapshot);
    FreeBitmap(resultBitmap);
    FreePixels(snapshotPixels);
    FreePixels(bandPixels);
    isReady = FALSE;
}

LRESULT StillTransformProc(const StillTransform& transform, HWND window, UINT message, WPARAM wParam,
                           LPARAM lParam)
{
    const TransformEffect still = {1, CreateStill, MakeBand, RepaintStill, DestroyStill, &transform};
    return TransformProc(still, window, message, wParam, lParam);
}
