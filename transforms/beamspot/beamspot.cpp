// Beamspot: a black screen with a lamp's spot, 100 pixels across, through which the desktop
// shows; the spot wanders over the screen and turns at its edges. The picture is taken each
// time the window is erased and kept, selected into a memory DC of its own, until the next
// erase or the window's end: unlike the other transforms', that DC outlives a message.
#include "desktop_snapshot.h"
#include "effect.h"
#include "spot_motion.h"
#include "transform_proc.h"

static HBITMAP DesktopSnapshot;
static HDC snapshotDC;
static HGDIOBJ previousBitmap;  // what snapshotDC held before the snapshot
static Spot spot;

static void FreeSnapshot()
{
    if (!snapshotDC)
        return;
    SelectObject(snapshotDC, previousBitmap);
    FreeBitmap(DesktopSnapshot);
    DeleteDC(snapshotDC);
    snapshotDC = nullptr;
}

static HRGN SpotRegion(const Spot& at)
{
    return CreateEllipticRgn(at.x, at.y, at.x + kSpotSize, at.y + kSpotSize);
}

// The picture through the spot, and the DC left unclipped after.
static void ShowSpot(HDC dc, const RECT& client, const Spot& at)
{
    HRGN spotRgn = SpotRegion(at);
    SelectClipRgn(dc, spotRgn);
    if (snapshotDC)
        BitBlt(dc, 0, 0, client.right, client.bottom, snapshotDC, 0, 0, SRCCOPY);
    SelectClipRgn(dc, nullptr);
    DeleteObject(spotRgn);
}

static BOOL CreateBeamspot(HWND, HDC, const void*)
{
    spot = kSpotStart;
    return TRUE;
}

// The picture again, from what the screen shows now; the window black but for the spot.
static void RepaintBeamspot(HWND window, HDC eraseDC, const void*)
{
    RECT client;
    GetClientRect(window, &client);
    FreeSnapshot();
    HWND desktopWindow = GetDesktopWindow();
    HDC desktopDC = GetDC(desktopWindow);
    // Without a bitmap of the window's size there is no picture: the spot shows black.
    DesktopSnapshot = CreatePictureBitmap(desktopDC, client.right, client.bottom);
    if (DesktopSnapshot) {
        snapshotDC = CreateCompatibleDC(desktopDC);
        previousBitmap = SelectObject(snapshotDC, DesktopSnapshot);
        BitBlt(snapshotDC, 0, 0, client.right, client.bottom, desktopDC, 0, 0, SRCCOPY);
    }
    ReleaseDC(desktopWindow, desktopDC);

    FillRect(eraseDC, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ShowSpot(eraseDC, client, spot);
}

// The new spot is lit before the old one is blacked out, and the blackout spares their
// overlap, so what both cover stays lit throughout.
static void MoveSpot(HWND window, HDC windowDC, const void*)
{
    RECT client;
    GetClientRect(window, &client);
    const Spot next = NextSpot(spot, client.right, client.bottom);
    ShowSpot(windowDC, client, next);

    HRGN crescentRgn = CreateRectRgn(0, 0, 0, 0);
    HRGN oldSpotRgn = SpotRegion(spot);
    HRGN newSpotRgn = SpotRegion(next);
    CombineRgn(crescentRgn, oldSpotRgn, newSpotRgn, RGN_DIFF);
    SelectClipRgn(windowDC, crescentRgn);
    FillRect(windowDC, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SelectClipRgn(windowDC, nullptr);
    DeleteObject(crescentRgn);
    DeleteObject(oldSpotRgn);
    DeleteObject(newSpotRgn);
    spot = next;
}

static void DestroyBeamspot(const void*)
{
    FreeSnapshot();
}

// A step every 30 ms.
static const TransformEffect kBeamspot = {30, CreateBeamspot, MoveSpot, RepaintBeamspot, DestroyBeamspot, nullptr};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TransformProc(kBeamspot, window, message, wParam, lParam);
}
