/*
 * Carries one pane's still picture from snapshot to result. CreateStill takes the desktop and
 * makes the buffers, each MakeBand writes one band off screen, and the band at the last row shows
 * the result and stops the timer. Until then RepaintStill shows the snapshot. DestroyStill frees
 * everything, also after a failed create.
 */
#include "still_transform.h"

#include "desktop_snapshot.h"
#include "pixel_memory.h"

BOOL CreateStill(StillState& still, int32_t bandRows, HWND window, HDC windowDC)
{
    RECT client;
    GetClientRect(window, &client);
    still.width = client.right;
    still.height = client.bottom;
    still.desktopSnapshot = TakeDesktopSnapshot(window, windowDC, still.width, still.height);
    still.resultBitmap = CreatePictureBitmap(windowDC, still.width, still.height);
    still.snapshotPixels = AllocatePixels(still.width, still.height);
    still.bandPixels = AllocatePixels(still.width, bandRows);
    // Ready only when every buffer exists and the snapshot was read; MakeBand otherwise does
    // nothing.
    still.isReady = still.desktopSnapshot && still.resultBitmap && still.snapshotPixels && still.bandPixels &&
                    ReadPixels(windowDC, still.desktopSnapshot, still.width, still.height, still.snapshotPixels);
    return still.isReady;
}

void MakeBand(StillState& still, const StillTransform& transform, HWND window, HDC windowDC)
{
    if (!still.isReady)
        return;
    const int32_t rows = transform.bandRows;
    const int32_t width = still.width;
    const PixelView picture = {still.snapshotPixels, width, still.height};
    transform.makeBand(picture, still.bandTop, rows, still.bandPixels);
    // The band function gives COLORREF values, and WritePixelRows takes DIB order.
    for (int32_t i = 0; i < width * rows; ++i)
        still.bandPixels[i] = DibPixelOf(still.bandPixels[i]);

    WritePixelRows(windowDC, still.resultBitmap, still.height, still.bandTop, width, rows, still.bandPixels);

    // Height 3 with one-row bands makes rows 0, 1 and 2; at row 2 the result shows and the timer
    // stops.
    if (still.bandTop < still.height - 1) {
        still.bandTop += rows;
    } else {
        ShowBitmap(windowDC, still.resultBitmap, width, still.height);
        still.isShown = TRUE;
        still.bandTop = 0;
        StopAnimation(window);
    }
}

void RepaintStill(StillState& still, HWND, HDC dc)
{
    ShowBitmap(dc, still.isShown ? still.resultBitmap : still.desktopSnapshot, still.width, still.height);
}

void DestroyStill(StillState& still)
{
    FreeBitmap(still.desktopSnapshot);
    FreeBitmap(still.resultBitmap);
    FreePixels(still.snapshotPixels);
    FreePixels(still.bandPixels);
    still.isReady = FALSE;
}
