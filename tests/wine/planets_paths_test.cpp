// Planets' spheres and erases copied from their kept pictures, as the saver draws them, against
// the same spheres drawn with a new pen and brush for every ring, as its description draws
// them. One run of the planets' logic gives every request of a tick to both; the two are
// compared pixel for pixel after every tick, full screen in bitmaps made for the screen and in
// preview windows, through a restart that gives the pictures back, at the screen's own depth
// (the runner runs this at 24 and at 16 bits a pixel). The run must have met what could tell the two apart: spheres that overlap
// one another's squares, spheres across each edge, merges and respawns.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "gdi_canvas.h"
#include "immediate_canvas.h"
#include "random.h"
#include "spheres.h"
#include "window_picture.h"

namespace {

constexpr int kTicks = 2000;
constexpr int kRestartTick = kTicks / 2;

// Every request to both canvases, in the same order.
class BothCanvases : public SceneCanvas {
public:
    BothCanvases(ClientArea area, SceneCanvas& copied, SceneCanvas& drawn) : area(area), copied(copied), drawn(drawn)
    {
    }

    ClientArea ReadClientArea() override { return area; }
    void FillDisc(const EllipseBox& box, Colour colour) override
    {
        copied.FillDisc(box, colour);
        drawn.FillDisc(box, colour);
    }
    void OutlineRing(const EllipseBox& box, Colour colour) override
    {
        copied.OutlineRing(box, colour);
        drawn.OutlineRing(box, colour);
    }
    void EraseDisc(const EllipseBox& box) override
    {
        copied.EraseDisc(box);
        drawn.EraseDisc(box);
    }
    void ShadeDisc(const EllipseBox& box, Colour colour) override
    {
        copied.ShadeDisc(box, colour);
        drawn.ShadeDisc(box, colour);
    }
    void Cross(int32_t x, int32_t y, int32_t halfLength, Colour colour) override
    {
        copied.Cross(x, y, halfLength, colour);
        drawn.Cross(x, y, halfLength, colour);
    }
    void Stamp(int32_t x, int32_t y, const DiscStamp& stamp) override
    {
        ++stamps;
        copied.Stamp(x, y, stamp);
        drawn.Stamp(x, y, stamp);
    }

    int stamps = 0;

private:
    ClientArea area;
    SceneCanvas& copied;
    SceneCanvas& drawn;
};

// What happened in a run that a copy could get wrong where drawing gets it right.
struct Events {
    int stamps = 0;
    int overlaps = 0;     // two drawn spheres whose squares share pixels
    int acrossLeftOrTop = 0;
    int acrossRightOrBottom = 0;
    int merges = 0;
    int respawns = 0;
};

void Count(Events& events, const Planet (&before)[kPlanetCount], const Planet (&after)[kPlanetCount], ClientArea area)
{
    for (int i = 0; i < kPlanetCount; ++i) {
        const Planet& planet = after[i];
        events.respawns += before[i].state == kPlanetFree;
        // A planet that vanishes without moving was erased where it collided.
        events.merges += before[i].state == kPlanetMoving && planet.state == kPlanetFree && planet.x == before[i].x &&
                         planet.y == before[i].y;
        if (planet.state != kPlanetMoving)
            continue;
        events.acrossLeftOrTop += planet.x < planet.radius || planet.y < planet.radius;
        events.acrossRightOrBottom += planet.x + planet.radius >= area.right || planet.y + planet.radius >= area.bottom;
        for (int j = i + 1; j < kPlanetCount; ++j) {
            const Planet& other = after[j];
            const double reach = planet.radius + other.radius + 1;
            events.overlaps += other.state == kPlanetMoving && planet.x - other.x < reach &&
                               other.x - planet.x < reach && planet.y - other.y < reach && other.y - planet.y < reach;
        }
    }
}

void ExpectEveryEvent(const Events& events)
{
    EXPECT_GT(events.stamps, kTicks) << "spheres copied";
    EXPECT_GT(events.overlaps, 0) << "spheres whose squares overlap";
    EXPECT_GT(events.acrossLeftOrTop, 0) << "spheres across the left or top edge";
    EXPECT_GT(events.acrossRightOrBottom, 0) << "spheres across the right or bottom edge";
    EXPECT_GT(events.merges, 0) << "merges";
    EXPECT_GT(events.respawns, kPlanetCount) << "respawns";
    std::printf("%d stamps, %d overlaps, %d across the left or top, %d across the right or bottom, %d merges, "
                "%d respawns\n",
                events.stamps, events.overlaps, events.acrossLeftOrTop, events.acrossRightOrBottom, events.merges,
                events.respawns);
}

// A bitmap in the format of one made for the screen (at 16 bits under Wine, 5-5-5), whose
// pixels the test reads directly.
class ScreenBitmap {
public:
    ScreenBitmap(int width, int height) : width(width), height(height)
    {
        HDC screen = GetDC(nullptr);
        // The screen's format, masks and all, read off a bitmap made for it.
        struct {
            BITMAPINFOHEADER header;
            DWORD masks[3];
        } format = {};
        format.header.biSize = sizeof format.header;
        HBITMAP probe = CreateCompatibleBitmap(screen, 1, 1);
        GetDIBits(screen, probe, 0, 1, nullptr, reinterpret_cast<BITMAPINFO*>(&format), DIB_RGB_COLORS);
        if (format.header.biCompression == BI_BITFIELDS)
            GetDIBits(screen, probe, 0, 1, nullptr, reinterpret_cast<BITMAPINFO*>(&format), DIB_RGB_COLORS);
        DeleteObject(probe);
        format.header.biWidth = width;
        format.header.biHeight = -height;
        format.header.biSizeImage = 0;
        bitsPerPixel = format.header.biBitCount;
        dc = CreateCompatibleDC(screen);
        bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&format), DIB_RGB_COLORS, &bits, nullptr, 0);
        ReleaseDC(nullptr, screen);
        previousBitmap = SelectObject(dc, bitmap);
        Blacken();
    }
    ~ScreenBitmap()
    {
        SelectObject(dc, previousBitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }

    void Blacken()
    {
        const RECT all = {0, 0, width, height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }

    size_t RowBytes() const { return (width * bitsPerPixel / 8 + 3) & ~3u; }

    // Equal pixels, or how many rows differ and the first pixel that does, read as colours.
    ::testing::AssertionResult Same(const ScreenBitmap& expected) const
    {
        GdiFlush();
        int rows = 0;
        int firstRow = -1;
        for (int y = 0; y < height; ++y) {
            const size_t offset = y * RowBytes();
            if (std::memcmp(static_cast<const char*>(bits) + offset, static_cast<const char*>(expected.bits) + offset,
                            width * bitsPerPixel / 8) != 0) {
                firstRow = firstRow < 0 ? y : firstRow;
                ++rows;
            }
        }
        if (rows == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << rows << " rows differ, the first " << firstRow << ":"
                                             << SamePicture(CaptureDC(dc, width, height),
                                                            CaptureDC(expected.dc, width, height))
                                                    .message();
    }

    const int width;
    const int height;
    int bitsPerPixel = 0;
    HDC dc;

private:
    HBITMAP bitmap;
    HGDIOBJ previousBitmap;
    void* bits = nullptr;
};

// Compares after every tick; stops at the third tick that differs.
struct Comparison {
    int differentTicks = 0;

    void Add(int tick, ::testing::AssertionResult same)
    {
        if (!same && ++differentTicks <= 3)
            ADD_FAILURE() << "tick " << tick << ": " << same.message();
    }
};

Planet planets[kPlanetCount];

// One tick of the logic, its requests copied and drawn; the events it had counted.
void Tick(SceneCanvas& copied, SceneCanvas& drawn, ClientArea area, Events& events)
{
    Planet before[kPlanetCount];
    std::memcpy(before, planets, sizeof planets);
    BothCanvases both(area, copied, drawn);
    StepPlanets(both, planets);
    events.stamps += both.stamps;
    Count(events, before, planets, area);
}

const uint32_t kSeed = 20261213;

// Both ways from the same seed, restarted halfway as a new window would be: the pictures given
// back, every planet free, the screen black (BLACKEN). DRAW_TICK draws a tick both ways with
// the pictures and says whether the two show the same.
template <typename DrawTick, typename Blacken>
void CompareBothWays(DrawTick drawTick, Blacken blacken)
{
    StampPictures pictures(kPlanetStampCount, kMostPlanetRadius);
    Events events;
    Comparison comparison;
    SeedRand15(kSeed);
    ClearPlanets(planets);
    for (int tick = 1; tick <= kTicks && comparison.differentTicks <= 3; ++tick) {
        if (tick == kRestartTick) {
            pictures.Free();
            ClearPlanets(planets);
            blacken();
        }
        comparison.Add(tick, drawTick(pictures, events));
    }
    pictures.Free();
    EXPECT_EQ(comparison.differentTicks, 0);
    ExpectEveryEvent(events);
}

TEST(PlanetsPaths, FullScreenCopiesShowWhatDrawingShows)
{
    const ClientArea area = {1920, 1080};
    ScreenBitmap copies(area.right, area.bottom);
    ScreenBitmap drawing(area.right, area.bottom);
    ASSERT_GE(copies.bitsPerPixel, 16);
    CompareBothWays(
        [&](StampPictures& pictures, Events& events) {
            GdiCanvas copied(copies.dc, nullptr, &pictures);
            ImmediateCanvas drawn(drawing.dc, area);
            Tick(copied, drawn, area, events);
            copied.Draw();
            return copies.Same(drawing);
        },
        [&] {
            copies.Blacken();
            drawing.Blacken();
        });
}

void BlackenWindow(HWND window, ClientArea area)
{
    HDC dc = GetDC(window);
    const RECT all = {0, 0, area.right, area.bottom};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(window, dc);
}

HWND PreviewWindow(int left, ClientArea area)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "PlanetsPathsWindow";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP | WS_VISIBLE, left, 0, area.right,
                                  area.bottom, nullptr, nullptr, windowClass.hInstance, nullptr);
    BlackenWindow(window, area);
    return window;
}

// In two preview windows side by side, read back from the windows: the window's own format,
// which at 16 bits under Wine is not that of a bitmap made for the screen.
TEST(PlanetsPaths, PreviewCopiesShowWhatDrawingShows)
{
    const ClientArea area = {152, 112};
    HWND copiesWindow = PreviewWindow(0, area);
    HWND drawingWindow = PreviewWindow(area.right + 8, area);
    CompareBothWays(
        [&](StampPictures& pictures, Events& events) {
            HDC copiesDC = GetDC(copiesWindow);
            HDC drawingDC = GetDC(drawingWindow);
            GdiCanvas copied(copiesDC, copiesWindow, &pictures);
            ImmediateCanvas drawn(drawingDC, area);
            Tick(copied, drawn, area, events);
            copied.Draw();
            ReleaseDC(drawingWindow, drawingDC);
            ReleaseDC(copiesWindow, copiesDC);
            return SamePicture(CaptureClient(copiesWindow), CaptureClient(drawingWindow));
        },
        [&] {
            BlackenWindow(copiesWindow, area);
            BlackenWindow(drawingWindow, area);
        });
    DestroyWindow(drawingWindow);
    DestroyWindow(copiesWindow);
}

}  // namespace
