// Beamspot in its window: black but for the spot, through which the picture shows exactly; the
// spot travels and turns at the edges, leaves no light behind, and the window's DC is left
// unclipped after every step; every erase takes the picture again and lets the old one go.
#include <gtest/gtest.h>

#include "gdi_count.h"
#include "saver_run.h"
#include "spot_motion.h"
#include "window_picture.h"

namespace {

// Smaller than the spot's square is wide twice over: it turns on every edge within a few ticks.
constexpr int kWidth = 152;
constexpr int kHeight = 112;

// The picture where the platform's elliptic region of the spot holds the pixel, black elsewhere.
Picture ThroughTheSpot(const Picture& picture, const Spot& spot)
{
    HRGN region = CreateEllipticRgn(spot.x, spot.y, spot.x + kSpotSize, spot.y + kSpotSize);
    Picture lit = picture;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (!PtInRegion(region, x, y))
                lit.pixels[x + picture.width * y] = 0;
    DeleteObject(region);
    return lit;
}

bool WindowDCIsUnclipped(HWND saver)
{
    HDC dc = GetDC(saver);
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    const int hasClip = GetClipRgn(dc, clip);
    DeleteObject(clip);
    ReleaseDC(saver, dc);
    return hasClip == 0;
}

TEST(BeamspotPreview, ShowsThePictureOnlyThroughTheTravellingSpot)
{
    const Picture picture = DesktopCorner(kWidth, kHeight);
    RunPreviewSaver(kWidth, kHeight, [&](HWND saver) {
        UpdateWindow(saver);
        Spot spot = kSpotStart;
        ASSERT_TRUE(SamePicture(CaptureClient(saver), ThroughTheSpot(picture, spot))) << "at the start";
        for (int tick = 1; tick <= 200; ++tick) {
            spot = NextSpot(spot, kWidth, kHeight);
            SendTicks(saver, 1);
            ASSERT_TRUE(SamePicture(CaptureClient(saver), ThroughTheSpot(picture, spot)))
                << "tick " << tick << ", the spot at " << spot.x << ", " << spot.y;
            ASSERT_TRUE(WindowDCIsUnclipped(saver)) << "tick " << tick;
        }
    });
}

class BeamspotGdi : public GdiCountingTest {};

TEST_F(BeamspotGdi, EachEraseTakesThePictureAgainAndLetsTheOldOneGo)
{
    RunPreviewSaver(kWidth, kHeight, [&](HWND saver) {
        UpdateWindow(saver);
        // The snapshot and its memory DC, from the first erase on.
        const int objects = gdi_count::LiveObjects();
        const int dcs = gdi_count::LiveDCs();
        EXPECT_EQ(objects, 1);
        EXPECT_EQ(dcs, 1);
        for (int erase = 1; erase <= 300; ++erase) {
            SendTicks(saver, 1);
            RedrawWindow(saver, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            ASSERT_TRUE(WindowDCIsUnclipped(saver)) << "erase " << erase;
            ASSERT_EQ(gdi_count::LiveObjects(), objects) << "erase " << erase;
            ASSERT_EQ(gdi_count::LiveDCs(), dcs) << "erase " << erase;
            ASSERT_TRUE(gdi_count::Faults().empty()) << gdi_count::LeftNothingBehind().message();
        }
    });
    EXPECT_TRUE(gdi_count::LeftNothingBehind());
}

// Handles the window's messages for a while, so that what it drew reaches the screen.
void LetTheScreenCatchUp(HWND saver)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 150) {
        MSG message;
        while (PeekMessageA(&message, saver, 0, 0, PM_REMOVE)) {
            if (message.message != WM_TIMER)
                DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

// By then the screen shows the effect's own black and spot, and that is what an erase takes and
// shows again.
TEST(BeamspotPreview, AnEraseShowsWhatTheScreenShowedBeforeIt)
{
    RunPreviewSaver(kWidth, kHeight, [&](HWND saver) {
        UpdateWindow(saver);
        for (int erase = 1; erase <= 5; ++erase) {
            SendTicks(saver, 3);
            LetTheScreenCatchUp(saver);
            const Picture before = CaptureClient(saver);
            RedrawWindow(saver, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            ASSERT_TRUE(SamePicture(CaptureClient(saver), before)) << "erase " << erase;
        }
    });
}

}  // namespace
