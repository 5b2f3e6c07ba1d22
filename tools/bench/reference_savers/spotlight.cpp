// A plain spotlight over the desktop, for tools/bench/cpu to weigh Beamspot against: every
// 30 ms a 100-pixel square of the desktop's picture moves 7 pixels across and 4 down, the square
// it leaves filled black. No regions, nothing but the two blits a spotlight cannot do without.
#include "desktop_snapshot.h"
#include "effect.h"
#include "spot_motion.h"
#include "transform_proc.h"

struct SpotlightState {
    HBITMAP desktopSnapshot;
    Spot spot;
};

static SpotlightState spotlights[kMaxPanes];

static RECT SquareOf(const Spot& at)
{
    return {at.x, at.y, at.x + kSpotSize, at.y + kSpotSize};
}

static BOOL CreateSpotlight(SpotlightState& spotlight, HWND window, HDC windowDC)
{
    RECT client;
    GetClientRect(window, &client);
    spotlight.desktopSnapshot = TakeDesktopSnapshot(window, windowDC, client.right, client.bottom);
    spotlight.spot = kSpotStart;
    return spotlight.desktopSnapshot != nullptr;
}

static void MoveSpotlight(SpotlightState& spotlight, HWND window, HDC windowDC)
{
    RECT client;
    GetClientRect(window, &client);
    const RECT old = SquareOf(spotlight.spot);
    FillRect(windowDC, &old, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const Spot spot = spotlight.spot = NextSpot(spotlight.spot, client.right, client.bottom);
    HDC memoryDC = CreateCompatibleDC(windowDC);
    HGDIOBJ previousBitmap = SelectObject(memoryDC, spotlight.desktopSnapshot);
    BitBlt(windowDC, spot.x, spot.y, kSpotSize, kSpotSize, memoryDC, spot.x, spot.y, SRCCOPY);
    SelectObject(memoryDC, previousBitmap);
    DeleteDC(memoryDC);
}

static void RepaintSpotlight(SpotlightState&, HWND window, HDC dc)
{
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

static void DestroySpotlight(SpotlightState& spotlight)
{
    FreeBitmap(spotlight.desktopSnapshot);
}

static const TransformEffect<SpotlightState> kSpotlight = {30, spotlights, CreateSpotlight, MoveSpotlight,
                                                           RepaintSpotlight, DestroySpotlight};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TransformProc(kSpotlight, window, message, wParam, lParam);
}
