// Beamspot: a black screen with a lamp's spot, 100 pixels across, through which the desktop
// shows; the spot wanders over the screen and turns at its edges. The picture is taken each
// time the window is erased and kept, selected into a memory DC of its own, until the next
// erase or the window's end: unlike the other transforms', that DC outlives a message.
#include "desktop_snapshot.h"
#include "effect.h"
#include "spot_motion.h"
#include "transform_proc.h"

struct BeamspotState {
    HBITMAP desktopSnapshot;
    HDC snapshotDC;
    HGDIOBJ previousBitmap;  // what snapshotDC held before the snapshot
    Spot spot;
    BOOL keepsFirstPicture;  // a pane's first erase shows the picture taken when it was made
};

static BeamspotState beamspots[kMaxPanes];

static void FreeSnapshot(BeamspotState& beamspot)
{
    if (!beamspot.snapshotDC)
        return;
    SelectObject(beamspot.snapshotDC, beamspot.previousBitmap);
    FreeBitmap(beamspot.desktopSnapshot);
    DeleteDC(beamspot.snapshotDC);
    beamspot.snapshotDC = nullptr;
}

static HRGN SpotRegion(const Spot& at)
{
    return CreateEllipticRgn(at.x, at.y, at.x + kSpotSize, at.y + kSpotSize);
}

// The picture through the spot, and the DC left unclipped after.
static void ShowSpot(const BeamspotState& beamspot, HDC dc, const RECT& client, const Spot& at)
{
    HRGN spotRgn = SpotRegion(at);
    SelectClipRgn(dc, spotRgn);
    if (beamspot.snapshotDC)
        BitBlt(dc, 0, 0, client.right, client.bottom, beamspot.snapshotDC, 0, 0, SRCCOPY);
    SelectClipRgn(dc, nullptr);
    DeleteObject(spotRgn);
}

// The picture again, from what the screen shows now under the window.
static void TakePicture(BeamspotState& beamspot, HWND window, const RECT& client)
{
    FreeSnapshot(beamspot);
    const POINT origin = DesktopOriginOf(window);
    HWND desktopWindow = GetDesktopWindow();
    HDC desktopDC = GetDC(desktopWindow);
    // Without a bitmap of the window's size there is no picture: the spot shows black.
    beamspot.desktopSnapshot = CreatePictureBitmap(desktopDC, client.right, client.bottom);
    if (beamspot.desktopSnapshot) {
        beamspot.snapshotDC = CreateCompatibleDC(desktopDC);
        beamspot.previousBitmap = SelectObject(beamspot.snapshotDC, beamspot.desktopSnapshot);
        CopyDesktop(beamspot.snapshotDC, origin.x, origin.y, client.right, client.bottom);
    }
    ReleaseDC(desktopWindow, desktopDC);
}

// On several monitors the saver window is shown over all of them at once, and a pane's first
// erase may come after the platform has shown the panes beside it, or the window around
// them, black: a pane takes its first picture when it is made, before anything of the saver
// shows.
static BOOL CreateBeamspot(BeamspotState& beamspot, HWND window, HDC)
{
    beamspot.spot = kSpotStart;
    if (IsPane(window)) {
        RECT client;
        GetClientRect(window, &client);
        TakePicture(beamspot, window, client);
        beamspot.keepsFirstPicture = TRUE;
    }
    return TRUE;
}

// The picture again, from what the screen shows now; the window black but for the spot.
static void RepaintBeamspot(BeamspotState& beamspot, HWND window, HDC eraseDC)
{
    RECT client;
    GetClientRect(window, &client);
    if (!beamspot.keepsFirstPicture)
        TakePicture(beamspot, window, client);
    beamspot.keepsFirstPicture = FALSE;
    FillRect(eraseDC, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ShowSpot(beamspot, eraseDC, client, beamspot.spot);
}

// The new spot is lit before the old one is blacked out, and the blackout spares their
// overlap, so what both cover stays lit throughout.
static void MoveSpot(BeamspotState& beamspot, HWND window, HDC windowDC)
{
    RECT client;
    GetClientRect(window, &client);
    const Spot next = NextSpot(beamspot.spot, client.right, client.bottom);
    ShowSpot(beamspot, windowDC, client, next);

    HRGN crescentRgn = CreateRectRgn(0, 0, 0, 0);
    HRGN oldSpotRgn = SpotRegion(beamspot.spot);
    HRGN newSpotRgn = SpotRegion(next);
    CombineRgn(crescentRgn, oldSpotRgn, newSpotRgn, RGN_DIFF);
    SelectClipRgn(windowDC, crescentRgn);
    FillRect(windowDC, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SelectClipRgn(windowDC, nullptr);
    DeleteObject(crescentRgn);
    DeleteObject(oldSpotRgn);
    DeleteObject(newSpotRgn);
    beamspot.spot = next;
}

static void DestroyBeamspot(BeamspotState& beamspot)
{
    FreeSnapshot(beamspot);
}

// A step every 30 ms.
static const TransformEffect<BeamspotState> kBeamspot = {30, beamspots, CreateBeamspot, MoveSpot, RepaintBeamspot,
                                                         DestroyBeamspot};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TransformProc(kBeamspot, window, message, wParam, lParam);
}
