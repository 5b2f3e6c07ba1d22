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

// Scale as its description draws it, with the platform's own calls: the desktop's picture and
// the shrunk one as bitmaps of the window's first size, and a bitmap for the window. A mask
// records what those calls have drawn since the window last changed size; the rest of the
// window is the platform's business (what a repaint left) and is not compared.
class PlatformScale {
public:
    PlatformScale(const Picture& desktop, int width, int height)
        : pictureWidth(width), pictureHeight(height), bounce(kBounceStart)
    {
        HDC screenDC = GetDC(nullptr);
        snapshot = BitmapOf(desktop);
        scaled = CreateCompatibleBitmap(screenDC, width, height);
        frame = CreateCompatibleBitmap(screenDC, kLargest, kLargest);
        mask = CreateCompatibleBitmap(screenDC, kLargest, kLargest);
        ReleaseDC(nullptr, screenDC);
        SizeChanged();
    }

    ~PlatformScale()
    {
        for (HBITMAP bitmap : {snapshot, scaled, frame, mask})
            DeleteObject(bitmap);
    }

    void SizeChanged()
    {
        WithDC(mask, [](HDC dc) { PatBlt(dc, 0, 0, kLargest, kLargest, BLACKNESS); });
    }

    // One tick in a window of WIDTH x HEIGHT.
    void Tick(int width, int height)
    {
        if (shrinkStep < kShrinkTicks) {
            const int w = ShrunkSize(shrinkStep, width), h = ShrunkSize(shrinkStep, height);
            WithDC(scaled, [&](HDC targetDC) {
                WithDC(snapshot, [&](HDC sourceDC) {
                    StretchBlt(targetDC, 0, 0, w, h, sourceDC, 0, 0, width, height, SRCCOPY);
                });
            });
            CopyScaled(0, 0, w, h);
            Draw([&](HDC dc, HBRUSH brush) {
                const RECT right = {w, 0, width, height}, below = {0, h, width, height};
                FillRect(dc, &right, brush);
                FillRect(dc, &below, brush);
            });
            ++shrinkStep;
            return;
        }
        const Trail trail = TrailBehind(bounce.posX, bounce.posY, bounce.dirX, bounce.dirY, width / 2, height / 2);
        Draw([&](HDC dc, HBRUSH brush) {
            LOGBRUSH colour;
            GetObjectA(brush, sizeof colour, &colour);
            HPEN pen = CreatePen(PS_SOLID, 2, colour.lbColor);
            HGDIOBJ previous = SelectObject(dc, pen);
            for (const TrailLine& line : {trail.vertical, trail.horizontal}) {
                MoveToEx(dc, line.fromX, line.fromY, nullptr);
                LineTo(dc, line.toX, line.toY);
            }
            SelectObject(dc, previous);
            DeleteObject(pen);
        });
        CopyScaled(bounce.posX, bounce.posY, width / 2, height / 2);
        bounce = NextBounce(bounce, width, height);
    }

    // Whether SHOWN, the window's client area, has what the calls drew since the last change.
    ::testing::AssertionResult Shows(const Picture& shown) const
    {
        const Picture drawn = CaptureBitmap(frame, kLargest, kLargest);
        const Picture known = CaptureBitmap(mask, kLargest, kLargest);
        int wrong = 0;
        std::string first;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                if (known.At(x, y) == 0 || shown.At(x, y) == drawn.At(x, y))
                    continue;
                if (wrong++ < 3)
                    first += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
        if (wrong == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << wrong << " pixels differ from the platform's, first at" << first;
    }

private:
    static constexpr int kLargest = 640;

    template <typename Body>
    static void WithDC(HBITMAP bitmap, const Body& body)
    {
        HDC screenDC = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screenDC);
        HGDIOBJ previous = SelectObject(dc, bitmap);
        body(dc);
        SelectObject(dc, previous);
        DeleteDC(dc);
        ReleaseDC(nullptr, screenDC);
    }

    // DRAW with a black brush on the window's bitmap, and with a white one on the mask.
    template <typename Drawing>
    void Draw(const Drawing& draw)
    {
        WithDC(frame, [&](HDC dc) { draw(dc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))); });
        WithDC(mask, [&](HDC dc) { draw(dc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))); });
    }

    // BitBlt of W x H from the shrunk picture to (X, Y): as far as the bitmap reaches.
    void CopyScaled(int x, int y, int w, int h)
    {
        WithDC(frame, [&](HDC dc) { WithDC(scaled, [&](HDC scaledDC) { BitBlt(dc, x, y, w, h, scaledDC, 0, 0, SRCCOPY); }); });
        const RECT reached = {x, y, x + std::min(w, pictureWidth), y + std::min(h, pictureHeight)};
        WithDC(mask, [&](HDC dc) { FillRect(dc, &reached, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))); });
    }

    int pictureWidth, pictureHeight;
    HBITMAP snapshot, scaled, frame, mask;
    int shrinkStep = 0;
    Bounce bounce;
};

// A settings page whose preview area changes size while the picture shrinks and while it
// bounces: larger than at the start, smaller, thin, and back.
TEST(ScalePreview, AfterASizeChangeShowsWhatThePlatformsCallsShow)
{
    struct Change {
        int atTick, width, height;
    };
    const Change kChanges[] = {{3, 230, 150}, {8, 100, 60}, {12, 152, 300}, {17, 40, 107},
                               {30, 300, 200}, {90, 60, 20}, {150, 7, 90}, {210, 152, 107}};
    const Picture desktop = DesktopCorner(kWidth, kHeight);
    PlatformScale platform(desktop, kWidth, kHeight);
    RunPreviewSaver(kWidth, kHeight, [&](HWND saver) {
        int width = kWidth, height = kHeight;
        for (int tick = 0; tick < 270; ++tick) {
            for (const Change& change : kChanges) {
                if (change.atTick != tick)
                    continue;
                width = change.width;
                height = change.height;
                MoveWindow(GetParent(saver), 0, 0, width, height, TRUE);
                MoveWindow(saver, 0, 0, width, height, TRUE);
                UpdateWindow(saver);
                platform.SizeChanged();
            }
            SendTicks(saver, 1);
            platform.Tick(width, height);
            ASSERT_TRUE(platform.Shows(CaptureClient(saver))) << "tick " << tick << " in " << width << " x " << height;
        }
    });
}

}  // namespace
