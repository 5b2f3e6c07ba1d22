// Turn: the picture under the window turning about the window's vertical centre line like a
// card, its mirror image on the back, without end. Both sides are kept in memory; each frame is
// made there a band of rows at a time, the picture squeezed as the platform's StretchBlt
// squeezes it between two black bands, and each band drawn with one call while it is still in
// the processor's cache.
#include "desktop_snapshot.h"
#include "effect.h"
#include "pixel_memory.h"
#include "shrink.h"
#include "transform_proc.h"
#include "turn_motion.h"

// About half a megabyte of frame at a time.
static const int32_t kBandPixels = 128 * 1024;

struct TurnState {
    uint32_t* frontPixels;  // the card's front: the screen under the window at the start
    uint32_t* backPixels;   // its back: the front mirrored left to right
    uint32_t* bandPixels;   // a band of the frame on its way to the window
    void* shrinkPlanMemory;  // room for the plan of each frame's squeeze
    int32_t bandRows;
    int32_t width;
    int32_t height;
    int32_t turnPosition;
    TurnFrame shownFrame;  // what the window shows
    int32_t blackShown;    // the black band the window shows on each side
    BOOL isReady;          // every buffer there: without, the steps and repaints leave the window be
};

static TurnState turns[kMaxPanes];

// The back from the same picture as the front: screen column i in column width - 1 - i.
static void MirrorFront(TurnState& turn)
{
    for (int32_t y = 0; y < turn.height; ++y) {
        const uint32_t* front = turn.frontPixels + static_cast<size_t>(turn.width) * y;
        uint32_t* back = turn.backPixels + static_cast<size_t>(turn.width) * y;
        for (int32_t x = 0; x < turn.width; ++x)
            back[turn.width - 1 - x] = front[x];
    }
}

static BOOL CreateTurn(TurnState& turn, HWND window, HDC windowDC)
{
    RECT client;
    GetClientRect(window, &client);
    turn.width = client.right;
    turn.height = client.bottom;
    turn.bandRows = turn.width > 0 && kBandPixels / turn.width > 0 ? kBandPixels / turn.width : 1;
    turn.frontPixels = TakeScreenPixels(window, windowDC, turn.width, turn.height);
    turn.backPixels = AllocatePixels(turn.width, turn.height);
    turn.bandPixels = AllocatePixels(turn.width, turn.bandRows);
    turn.shrinkPlanMemory = AllocateMemory(ShrinkPlanBytes(turn.width, turn.height));
    turn.isReady = turn.frontPixels && turn.backPixels && turn.bandPixels && turn.shrinkPlanMemory;
    if (turn.isReady)
        MirrorFront(turn);
    return turn.isReady;
}

// The frame on DC: in each band the left band of black, the picture squeezed between, then
// the right band, which covers what the narrowest frame of an odd width leaves. The columns
// at each side that DC already shows black (KEPT_BLACK) are left as they are: every pixel
// drawn is copied again on its way to the screen.
static void DrawFrame(const TurnState& turn, HDC dc, const TurnFrame& frame, int32_t keptBlack)
{
    if (!turn.isReady)
        return;
    const int32_t width = turn.width;
    const int32_t height = turn.height;
    const uint32_t* picture = frame.mirrored ? turn.backPixels : turn.frontPixels;
    const int32_t black = frame.inset < width ? frame.inset : width;
    const int32_t kept = keptBlack < black ? keptBlack : black;
    if (2 * kept >= width)
        return;
    // The squeeze is planned once for the frame and made a band at a time.
    const ShrinkPlan plan =
        PlanShrink(turn.shrinkPlanMemory, width, height, width, height, width - 2 * frame.inset, height);
    for (int32_t top = 0; top < height; top += turn.bandRows) {
        const int32_t rows = height - top < turn.bandRows ? height - top : turn.bandRows;
        for (int32_t y = 0; y < rows; ++y) {
            uint32_t* row = turn.bandPixels + static_cast<size_t>(width) * y;
            for (int32_t x = kept; x < black; ++x)
                row[x] = 0;
        }
        AndShrinkRows(plan, picture, turn.bandPixels + frame.inset, width, top, rows);
        for (int32_t y = 0; y < rows; ++y) {
            uint32_t* row = turn.bandPixels + static_cast<size_t>(width) * y;
            for (int32_t x = width - black; x < width - kept; ++x)
                row[x] = 0;
        }
        DrawPixelColumns(dc, 0, top, width, rows, turn.bandPixels, kept, width - 2 * kept);
    }
}

static void TurnStep(TurnState& turn, HWND, HDC windowDC)
{
    turn.shownFrame = TurnFrameAt(turn.turnPosition, turn.width);
    DrawFrame(turn, windowDC, turn.shownFrame, turn.blackShown);
    turn.blackShown = turn.shownFrame.inset < turn.width ? turn.shownFrame.inset : turn.width;
    turn.turnPosition = NextTurnPosition(turn.turnPosition, turn.shownFrame.inset, turn.width);
}

// Until the first tick the window shows the front as it is. A repaint draws the whole frame.
static void RepaintTurn(TurnState& turn, HWND, HDC dc)
{
    DrawFrame(turn, dc, turn.shownFrame, 0);
}

static void DestroyTurn(TurnState& turn)
{
    FreePixels(turn.frontPixels);
    FreePixels(turn.backPixels);
    FreePixels(turn.bandPixels);
    FreeMemory(turn.shrinkPlanMemory);
    turn.isReady = FALSE;
}

// Up to 50 frames a second.
static const TransformEffect<TurnState> kTurn = {20, turns, CreateTurn, TurnStep, RepaintTurn, DestroyTurn};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TransformProc(kTurn, window, message, wParam, lParam);
}
