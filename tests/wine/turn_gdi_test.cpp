// Turn in its window: every frame of a whole turn is what the platform's own calls draw from
// the desktop's corner: black bands, the picture squeezed with StretchBlt between them, the
// back mirrored one column at a time.
#include <gtest/gtest.h>

#include "saver_run.h"
#include "turn_motion.h"
#include "window_picture.h"

namespace {

// An odd width whose turn meets both narrowest moments, where the picture is -1 wide.
constexpr int kWidth = 113;
constexpr int kHeight = 91;

// The frames as the platform draws them from PICTURE, its back mirrored a column at a time.
class PlatformTurn {
public:
    explicit PlatformTurn(const Picture& picture)
    {
        screenDC = GetDC(nullptr);
        front = BitmapOf(picture);
        back = CreateCompatibleBitmap(screenDC, kWidth, kHeight);
        frame = CreateCompatibleBitmap(screenDC, kWidth, kHeight);
        HDC frontDC = CreateCompatibleDC(screenDC);
        HDC backDC = CreateCompatibleDC(screenDC);
        HGDIOBJ previousFront = SelectObject(frontDC, front);
        HGDIOBJ previousBack = SelectObject(backDC, back);
        for (int i = 0; i < kWidth; ++i)
            BitBlt(backDC, kWidth - i - 1, 0, 1, kHeight, frontDC, i, 0, SRCCOPY);
        SelectObject(backDC, previousBack);
        SelectObject(frontDC, previousFront);
        DeleteDC(backDC);
        DeleteDC(frontDC);
    }
    ~PlatformTurn()
    {
        DeleteObject(front);
        DeleteObject(back);
        DeleteObject(frame);
        ReleaseDC(nullptr, screenDC);
    }

    Picture Frame(const TurnFrame& at)
    {
        HDC frameDC = CreateCompatibleDC(screenDC);
        HDC sourceDC = CreateCompatibleDC(screenDC);
        HGDIOBJ previousFrame = SelectObject(frameDC, frame);
        HGDIOBJ previousSource = SelectObject(sourceDC, at.mirrored ? back : front);
        HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        const RECT left = {0, 0, at.inset, kHeight};
        FillRect(frameDC, &left, black);
        StretchBlt(frameDC, at.inset, 0, kWidth - 2 * at.inset, kHeight, sourceDC, 0, 0, kWidth, kHeight, SRCCOPY);
        const RECT right = {kWidth - at.inset, 0, kWidth, kHeight};
        FillRect(frameDC, &right, black);
        SelectObject(sourceDC, previousSource);
        SelectObject(frameDC, previousFrame);
        DeleteDC(sourceDC);
        DeleteDC(frameDC);
        return CaptureBitmap(frame, kWidth, kHeight);
    }

private:
    HDC screenDC;
    HBITMAP front;
    HBITMAP back;
    HBITMAP frame;
};

bool AllBlack(const Picture& picture)
{
    const auto colours = picture.ColourCounts();
    return colours.size() == 1 && colours.begin()->first == 0;
}

TEST(TurnPreview, EveryFrameOfATurnIsWhatThePlatformDraws)
{
    const Picture front = DesktopCorner(kWidth, kHeight);
    PlatformTurn platform(front);
    RunPreviewSaver(kWidth, kHeight, [&](HWND saver) {
        int32_t position = 0;
        int blackFrames = 0;
        int backFrames = 0;
        int tick = 0;
        do {
            const TurnFrame frame = TurnFrameAt(position, kWidth);
            SendTicks(saver, 1);
            ++tick;
            const Picture shown = CaptureClient(saver);
            ASSERT_TRUE(SamePicture(shown, platform.Frame(frame)))
                << "tick " << tick << ", inset " << frame.inset << (frame.mirrored ? ", the back" : ", the front");
            if (tick == 1) {
                EXPECT_TRUE(SamePicture(shown, front)) << "the first frame is the picture unchanged";
            }
            blackFrames += AllBlack(shown);
            backFrames += frame.mirrored;
            position = NextTurnPosition(position, frame.inset, kWidth);
        } while (position != 0);
        EXPECT_EQ(tick, 30) << "ticks in a whole turn";
        EXPECT_EQ(blackFrames, 2) << "the narrowest moments are all black";
        EXPECT_GT(backFrames, 0);
        // A new turn begins with the full front picture.
        SendTicks(saver, 1);
        EXPECT_TRUE(SamePicture(CaptureClient(saver), front));
    });
}

}  // namespace
