// Scale in its window: 21 ticks of the picture shrunk by the platform's StretchBlt toward the
// top-left corner with black around it, then the half-size picture bouncing: no trail, inside
// the window, turning flush with the borders.
#include <gtest/gtest.h>

#include <algorithm>

#include "saver_run.h"
#include "scale_motion.h"
#include "window_picture.h"

namespace {

// Sizes whose far borders the two-pixel steps reach: 152 - 76 and 107 - 53 are even.
constexpr int kWidth = 152;
constexpr int kHeight = 107;

// PICTURE shrunk to W x H by the platform.
Picture PlatformShrink(const Picture& picture, int w, int h)
{
    HDC screenDC = GetDC(nullptr);
    HBITMAP source = BitmapOf(picture);
    HBITMAP shrunk = CreateCompatibleBitmap(screenDC, kWidth, kHeight);
    HDC sourceDC = CreateCompatibleDC(screenDC);
    HDC targetDC = CreateCompatibleDC(screenDC);
    HGDIOBJ previousSource = SelectObject(sourceDC, source);
    HGDIOBJ previousTarget = SelectObject(targetDC, shrunk);
    StretchBlt(targetDC, 0, 0, w, h, sourceDC, 0, 0, kWidth, kHeight, SRCCOPY);
    SelectObject(targetDC, previousTarget);
    SelectObject(sourceDC, previousSource);
    DeleteDC(targetDC);
    DeleteDC(sourceDC);
    Picture result = CaptureBitmap(shrunk, w, h);
    DeleteObject(shrunk);
    DeleteObject(source);
    ReleaseDC(nullptr, screenDC);
    return result;
}

// Black, with PICTURE at (x, y).
Picture OnBlack(const Picture& picture, int x, int y)
{
    Picture frame;
    frame.width = kWidth;
    frame.height = kHeight;
    frame.pixels.assign(kWidth * kHeight, 0);
    for (int row = 0; row < picture.height; ++row)
        for (int column = 0; column < picture.width; ++column)
            frame.pixels[(x + column) + kWidth * (y + row)] = picture.At(column, row);
    return frame;
}

// Black, with PICTURE at (x, y). Where it moved from LAST_X, LAST_Y, a strip of its last place
// may still show for this one tick: the strip it left as it turned at the top or the left, on
// the side its trail lines no longer look at, and which it covers again on the next tick.
Picture OnBlack(const Picture& picture, int x, int y, const Picture& shown, int lastX, int lastY)
{
    Picture frame = OnBlack(picture, x, y);
    for (int row = 0; row < picture.height; ++row)
        for (int column = 0; column < picture.width; ++column) {
            const int atX = lastX + column;
            const int atY = lastY + row;
            const bool underPicture = atX >= x && atX < x + picture.width && atY >= y && atY < y + picture.height;
            if (!underPicture && shown.At(atX, atY) == picture.At(column, row))
                frame.pixels[atX + kWidth * atY] = picture.At(column, row);
        }
    return frame;
}

TEST(ScalePreview, ShrinksThenBouncesWithoutTrails)
{
    const Picture desktop = DesktopCorner(kWidth, kHeight);
    RunPreviewSaver(kWidth, kHeight, [&](HWND saver) {
        for (int k = 0; k < kShrinkTicks; ++k) {
            SendTicks(saver, 1);
            const Picture shrunk = PlatformShrink(desktop, ShrunkSize(k, kWidth), ShrunkSize(k, kHeight));
            ASSERT_TRUE(SamePicture(CaptureClient(saver), OnBlack(shrunk, 0, 0))) << "shrinking tick " << k;
        }
        const Picture half = PlatformShrink(desktop, kWidth / 2, kHeight / 2);
        Bounce bounce = kBounceStart;
        Bounce last = bounce;
        int32_t maxX = 0, maxY = 0;
        int ticksAfterATurnAtZero = 0;
        int ticksWithARemainder = 0;
        for (int tick = 1; tick <= 400; ++tick) {
            SendTicks(saver, 1);
            const Picture shown = CaptureClient(saver);
            ASSERT_TRUE(SamePicture(shown, OnBlack(half, bounce.posX, bounce.posY, shown, last.posX, last.posY)))
                << "bouncing tick " << tick << ", the picture at " << bounce.posX << ", " << bounce.posY;
            ticksWithARemainder += !SamePicture(shown, OnBlack(half, bounce.posX, bounce.posY));
            ticksAfterATurnAtZero += (last.dirX == -1 && bounce.dirX == 1) || (last.dirY == -1 && bounce.dirY == 1);
            maxX = std::max(maxX, bounce.posX);
            maxY = std::max(maxY, bounce.posY);
            last = bounce;
            bounce = NextBounce(bounce, kWidth, kHeight);
        }
        EXPECT_GT(ticksAfterATurnAtZero, 0);
        EXPECT_EQ(ticksWithARemainder, ticksAfterATurnAtZero)
            << "a strip shows for a tick after each turn at 0, and only then";
        EXPECT_EQ(maxX, kWidth - kWidth / 2) << "flush with the right border";
        EXPECT_EQ(maxY, kHeight - kHeight / 2) << "flush with the bottom border";
    });
}

}  // namespace
