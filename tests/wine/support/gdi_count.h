#pragma once
// Counts what a test program does with device contexts and GDI objects, for tests that must
// show that an effect leaves nothing behind. The platform keeps no count we can read under
// Wine, so the program's own import table is pointed at counting stand-ins: every call the
// program makes to USER32 or GDI32 through it is seen, whichever source file makes it.
//
//     gdi_count::Install();              // once; later calls do nothing
//     gdi_count::Reset();                // forget what came before
//     SendMessageA(window, WM_TIMER, 200, 0);
//     GdiTally tick = gdi_count::TakeTally();
//     EXPECT_TRUE(gdi_count::LeftNothingBehind());
//
// Objects the platform hands out through other calls (icons, loaded bitmaps) are not seen;
// deleting one of them is reported as deleting an unknown object.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

enum class GdiKind { Pen, Brush, Bitmap, Region, Font, Palette };
constexpr int kGdiKindCount = 6;

struct GdiTally {
    int dcsObtained = 0;  // GetDC, GetDCEx, GetWindowDC, BeginPaint, CreateCompatibleDC, CreateDCA
    int dcsReleased = 0;  // ReleaseDC, EndPaint, DeleteDC
    int created[kGdiKindCount] = {};
    int deleted = 0;      // DeleteObject of an object created here

    int Created(GdiKind kind) const { return created[static_cast<int>(kind)]; }
    int CreatedTotal() const;
};

namespace gdi_count {

// Points the program's imports at the counting stand-ins.
void Install();
// Forgets every object, device context, fault and count seen so far.
void Reset();
// What was counted since the last Reset or TakeTally.
GdiTally Tally();
// The same, and starts a new count (the live objects and DCs are kept).
GdiTally TakeTally();
// Device contexts obtained or created and not yet released or deleted.
int LiveDCs();
// Objects created and not yet deleted.
int LiveObjects();
// Those of KIND only.
int LiveObjects(GdiKind kind);
// Every misuse seen since the last Reset, one line each: a stock object or an object still
// selected into a device context deleted, an unknown or already deleted object deleted, a
// device context released or deleted that was not held, or given back with objects of its
// own still not selected back in.
std::vector<std::string> Faults();

// No live device context, no live object and no fault, or what there is in words.
::testing::AssertionResult LeftNothingBehind();

}  // namespace gdi_count

// A test whose counts start from nothing.
class GdiCountingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gdi_count::Install();
        gdi_count::Reset();
    }
};
