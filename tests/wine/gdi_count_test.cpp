// The counting layer sees the faults it is there for: each case misuses GDI once, in the way
// an effect could, and the counts or the fault list must show it. The well-behaved case
// shows that correct use leaves nothing to report. The heap walk sees a block kept.
#include <gtest/gtest.h>

#include <string>

#include "gdi_count.h"
#include "heap_use.h"

namespace {

// One deliberate GDI action, with the live DC and object counts and the single fault the counter
// should report after it.
struct Misuse {
    const char* name;
    void (*act)(HWND window);
    int liveDCs;
    int liveObjects;
    const char* fault;  // a piece of the one fault expected, or null for none
};

// Leftovers that a case leaves on purpose are cleaned up through these, after the check.
HDC leftDC;
// Kept with the DC because ReleaseDC needs the window the DC came from.
HWND leftDCWindow;
HGDIOBJ leftObject;

// Restores every selection before deleting its object, and deselects the bitmap before deleting
// the memory DC. The tally test below relies on this for its counts: two DCs taken and released,
// four objects created and deleted.
void DrawsTidily(HWND window)
{
    HDC dc = GetDC(window);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    HGDIOBJ previousPen = SelectObject(dc, pen);
    HGDIOBJ previousBrush = SelectObject(dc, brush);
    Ellipse(dc, 0, 0, 10, 10);
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    DeleteObject(brush);
    DeleteObject(pen);

    HDC memoryDC = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 8, 8);
    HGDIOBJ previousBitmap = SelectObject(memoryDC, bitmap);
    HRGN region = CreateEllipticRgn(0, 0, 8, 8);
    SelectClipRgn(memoryDC, region);
    BitBlt(memoryDC, 0, 0, 8, 8, dc, 0, 0, SRCCOPY);
    SelectObject(memoryDC, previousBitmap);
    DeleteObject(region);
    DeleteDC(memoryDC);
    DeleteObject(bitmap);
    ReleaseDC(window, dc);
}

void KeepsTheDC(HWND window)
{
    leftDC = GetDC(window);
    leftDCWindow = window;
}

// The pen is deselected properly but never deleted, so it counts as live without any fault.
void KeepsAPen(HWND window)
{
    HDC dc = GetDC(window);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HGDIOBJ previous = SelectObject(dc, pen);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    leftObject = pen;
}

void KeepsARegion(HWND)
{
    leftObject = CreateRectRgn(0, 0, 4, 4);
}

// The fault is reported at the DeleteObject call, even though the brush is deselected right after.
void DeletesASelectedBrush(HWND window)
{
    HDC dc = GetDC(window);
    HBRUSH brush = CreateSolidBrush(RGB(7, 8, 9));
    HGDIOBJ previous = SelectObject(dc, brush);
    DeleteObject(brush);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
}

// On a CS_OWNDC window the selection outlives ReleaseDC, and that is where the counter reports the
// fault. The second GetDC undoes the selection so the pen can be deleted without a second fault.
void LeavesAPenSelected(HWND window)
{
    HDC dc = GetDC(window);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HGDIOBJ previous = SelectObject(dc, pen);
    ReleaseDC(window, dc);
    // The class DC keeps what it was given: put it right behind the counter's back.
    dc = GetDC(window);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    DeleteObject(pen);
}

// DeleteDC runs while the bitmap is still selected, which is the expected fault; deleting the
// bitmap afterwards leaves no live object.
void DeletesAMemoryDCWithItsBitmapIn(HWND window)
{
    HDC dc = GetDC(window);
    HDC memoryDC = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 8, 8);
    SelectObject(memoryDC, bitmap);
    DeleteDC(memoryDC);
    DeleteObject(bitmap);
    ReleaseDC(window, dc);
}

void DeletesAStockObject(HWND)
{
    DeleteObject(GetStockObject(BLACK_BRUSH));
}

// Only the second DeleteObject is a fault.
void DeletesTwice(HWND)
{
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    DeleteObject(pen);
    DeleteObject(pen);
}

void ReleasesTwice(HWND window)
{
    HDC dc = GetDC(window);
    ReleaseDC(window, dc);
    ReleaseDC(window, dc);
}

// The wrong ReleaseDC is the fault; the DeleteDC after it keeps the live DC count at 0.
void ReleasesAMemoryDC(HWND window)
{
    HDC memoryDC = CreateCompatibleDC(nullptr);
    ReleaseDC(window, memoryDC);
    DeleteDC(memoryDC);
}

// LeftNothingBehind should pass only for a case with zero live DCs, zero live objects and no
// fault.
const Misuse kCases[] = {
    {"tidy drawing", DrawsTidily, 0, 0, nullptr},
    {"DC never released", KeepsTheDC, 1, 0, nullptr},
    {"pen never deleted", KeepsAPen, 0, 1, nullptr},
    {"region never deleted", KeepsARegion, 0, 1, nullptr},
    {"brush deleted while selected", DeletesASelectedBrush, 0, 0, "while selected into DC"},
    {"pen left selected in the class DC", LeavesAPenSelected, 0, 0, "ReleaseDC of DC"},
    {"memory DC deleted with its bitmap selected", DeletesAMemoryDCWithItsBitmapIn, 0, 0, "DeleteDC of DC"},
    {"stock object deleted", DeletesAStockObject, 0, 0, "stock object"},
    {"pen deleted twice", DeletesTwice, 0, 0, "not a live object"},
    {"DC released twice", ReleasesTwice, 0, 0, "not held"},
    {"memory DC given to ReleaseDC", ReleasesAMemoryDC, 0, 0, "must be deleted with DeleteDC"},
};

// CS_OWNDC is what keeps a selection alive across GetDC calls for LeavesAPenSelected. The return
// value of RegisterClassA is ignored, so a second call in the same process still finds the class
// the first one registered.
HWND CreateOwnDCWindow()
{
    WNDCLASSA windowClass = {};
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "GdiCountTestWindow";
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr,
                           windowClass.hInstance, nullptr);
}

class GdiCountSees : public GdiCountingTest {};

// One window serves every case, and Reset before each case keeps its counts and faults separate.
TEST_F(GdiCountSees, EachMisuse)
{
    HWND window = CreateOwnDCWindow();
    ASSERT_TRUE(window);
    for (const Misuse& misuse : kCases) {
        gdi_count::Reset();
        misuse.act(window);
        std::vector<std::string> faults = gdi_count::Faults();
        EXPECT_EQ(gdi_count::LiveDCs(), misuse.liveDCs) << misuse.name;
        EXPECT_EQ(gdi_count::LiveObjects(), misuse.liveObjects) << misuse.name;
        if (misuse.fault) {
            ASSERT_EQ(faults.size(), 1u) << misuse.name;
            EXPECT_NE(faults[0].find(misuse.fault), std::string::npos) << misuse.name << ": " << faults[0];
        } else {
            EXPECT_TRUE(faults.empty()) << misuse.name << ": " << (faults.empty() ? "" : faults[0]);
        }
        EXPECT_EQ(static_cast<bool>(gdi_count::LeftNothingBehind()),
                  misuse.liveDCs == 0 && misuse.liveObjects == 0 && !misuse.fault)
            << misuse.name;
        // Leftovers are cleaned up only after the checks, so the checks still see them, and before
        // the next Reset, so the cleanup counts toward no case.
        if (leftDC)
            ReleaseDC(leftDCWindow, leftDC);
        if (leftObject)
            DeleteObject(leftObject);
        leftDC = nullptr;
        leftObject = nullptr;
    }
    DestroyWindow(window);
}

TEST_F(GdiCountSees, EveryKindCreatedAndDCsTaken)
{
    HWND window = CreateOwnDCWindow();
    DrawsTidily(window);
    GdiTally tally = gdi_count::TakeTally();
    EXPECT_EQ(tally.dcsObtained, 2);  // the window's DC and a memory DC
    EXPECT_EQ(tally.dcsReleased, 2);
    EXPECT_EQ(tally.Created(GdiKind::Pen), 1);
    EXPECT_EQ(tally.Created(GdiKind::Brush), 1);
    EXPECT_EQ(tally.Created(GdiKind::Bitmap), 1);
    EXPECT_EQ(tally.Created(GdiKind::Region), 1);
    // Four objects are deleted: pen, brush, region and bitmap. DeleteDC counts among the DCs
    // released, not among the objects deleted.
    EXPECT_EQ(tally.deleted, 4);
    // Taking a tally starts a fresh one, so a second tally right after shows nothing created.
    EXPECT_EQ(gdi_count::TakeTally().CreatedTotal(), 0);
    DestroyWindow(window);
}

// The soak trusts the heap walk to see a leak as small as any an effect could make.
TEST(HeapUseSees, OneSmallBlockKeptAndItsReturn)
{
    const HeapUse before = MeasureHeaps();
    void* block = HeapAlloc(GetProcessHeap(), 0, 24);
    ASSERT_NE(block, nullptr);
    const HeapUse during = MeasureHeaps();
    EXPECT_EQ(during.blocks, before.blocks + 1);
    // At least the 24 requested bytes; the walk's byte total may count more than the request.
    EXPECT_GE(during.bytes, before.bytes + 24);
    HeapFree(GetProcessHeap(), 0, block);
    // Freeing the block should bring both the block count and the byte total back to exactly what
    // they were before.
    EXPECT_EQ(MeasureHeaps(), before);
}

}  // namespace
