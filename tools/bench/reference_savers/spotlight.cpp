// A plain spotlight over the desktop, for tools/bench/cpu to weigh Beamspot against: every
// 30 ms a 100-pixel square of the desktop's picture moves 7 pixels across and 4 down, the square
// it leaves filled black. No regions, nothing but the two blits a spotlight cannot do without.
#include "desktop_snapshot.h"
#include "effect.h"
#include "spot_motion.h"
#include "transform_proc.h"

static HBITMAP DesktopSnapshot;
static Spot spot;

static RECT SquareOf(const Spot& at)
{
    return {at.x, at.y, at.x + kSpotSize, at.y + kSpotSize};
}

static BOOL CreateSpotlight(HWND window, HDC windowDC, const void*)
{
    RECT client;
    GetClientRect(window, &client);
    DesktopSnapshot = TakeDesktopSnapshot(windowDC, client.right, client.bottom);
    spot = kSpotStart;
    return DesktopSnapshot != nullptr;
}

static void MoveSpotlight(HWND window, HDC windowDC, const void*)
{
    RECT client;
    GetClientRect(window, &client);
    const RECT old = SquareOf(spot);
    FillRect(windowDC, &old, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    spot = NextSpot(spot, client.right, client.bottom);
    HDC memoryDC = CreateCompatibleDC(windowDC);
    HGDIOBJ previousBitmap = SelectObject(memoryDC, DesktopSnapshot);
    BitBlt(windowDC, spot.x, spot.y, kSpotSize, kSpotSize, memoryDC, spot.x, spot.y, SRCCOPY);
    SelectObject(memoryDC, previousBitmap);
    DeleteDC(memoryDC);
}

static void RepaintSpotlight(HWND window, HDC dc, const void*)
{
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

static void DestroySpotlight(const void*)
{
    FreeBitmap(DesktopSnapshot);
}

static const TransformEffect kSpotlight = {30, CreateSpotlight, MoveSpotlight, RepaintSpotlight, DestroySpotlight, nullptr};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TransformProc(kSpotlight, window, message, wParam, lParam);
}
