/*
 * Checks how the desktop's two wallpaper settings strings map to a WallpaperStyle, and where
 * PlaceWallpaper puts a picture of a given size for each style. Placement is given in the
 * monitor's own coordinates, with its top-left as the origin; the virtual screen is used for
 * spanning only. Both tables run as parameterised tests, and the placement cases are named after
 * their name field.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "wallpaper_layout.h"

namespace {

// A row pairs the two settings strings with the style they should give.
struct StyleCase {
    const char* wallpaperStyle;  // null: the value is missing
    const char* tileWallpaper;
    WallpaperStyle style;
};

class WallpaperStyles : public testing::TestWithParam<StyleCase> {};

TEST_P(WallpaperStyles, AsTheDesktopsSettingsNameThem)
{
    const StyleCase& c = GetParam();
    EXPECT_EQ(WallpaperStyleOf(c.wallpaperStyle, c.tileWallpaper), c.style);
}

// Tiling is chosen only when the style string is "0" or missing, and "2" stretches whatever the
// tile flag says. Any unlisted, empty or space-padded style string, such as "1", "100" or "6 ",
// falls back to Centre, so the match is exact.
INSTANTIATE_TEST_SUITE_P(Values, WallpaperStyles, testing::Values(
    StyleCase{"0", "0", WallpaperStyle::Centre}, StyleCase{"0", "1", WallpaperStyle::Tile},
    StyleCase{"2", "0", WallpaperStyle::Stretch}, StyleCase{"2", "1", WallpaperStyle::Stretch},
    StyleCase{"6", "0", WallpaperStyle::Fit}, StyleCase{"10", "0", WallpaperStyle::Fill},
    StyleCase{"22", "0", WallpaperStyle::Span}, StyleCase{nullptr, nullptr, WallpaperStyle::Centre},
    StyleCase{nullptr, "1", WallpaperStyle::Tile}, StyleCase{"", "", WallpaperStyle::Centre},
    StyleCase{"1", "0", WallpaperStyle::Centre}, StyleCase{"100", "0", WallpaperStyle::Centre},
    StyleCase{"6 ", "0", WallpaperStyle::Centre}));

struct PlaceCase {
    const char* name;
    WallpaperStyle style;
    // The picture's size in pixels, before any scaling.
    int32_t width, height;  // the picture's
    ScreenRect monitor, virtualScreen;
    ScreenRect picture;     // where it goes, in the monitor's coordinates
    bool tiled;
};

// Lets googletest show the case's name instead of its bytes when a test fails.
void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << c.name;
}

class WallpaperPlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(WallpaperPlaces, WhereTheDesktopShowsThePicture)
{
    const PlaceCase& c = GetParam();
    const WallpaperPlacement placed = PlaceWallpaper(c.style, c.width, c.height, c.monitor, c.virtualScreen);
    const ScreenRect& p = placed.picture;
    // Comparing the four edges as one string makes a failure print both rectangles in full.
    EXPECT_EQ((std::to_string(p.left) + "," + std::to_string(p.top) + "," + std::to_string(p.right) + "," +
               std::to_string(p.bottom)),
              (std::to_string(c.picture.left) + "," + std::to_string(c.picture.top) + "," +
               std::to_string(c.picture.right) + "," + std::to_string(c.picture.bottom)));
    EXPECT_EQ(placed.tiled, c.tiled);
}

// Used as both monitor and virtual screen for the single-monitor cases.
constexpr ScreenRect kScreen = {0, 0, 320, 240};

// Centring puts an odd leftover pixel on the left and top. For 101 wide, 320 - 101 = 219 and the
// left edge is 109; for 641 wide, the left edge is -161, rounded down rather than toward zero. On
// the one-pixel monitor, the 3 by 3 picture starts at (-1, -1) relative to that monitor. Fit
// scales to the limiting side: 100 by 33 becomes 320 wide and 106 tall, so its top is (240 - 106)
// / 2 = 67. Fill scales to the other side: 80 by 40 becomes 480 by 240, with its left edge at -80.
// Span fits the virtual screen, so a monitor at x = 320 sees the picture start at -320. A
// zero-width picture gives an empty rectangle.
INSTANTIATE_TEST_SUITE_P(Table, WallpaperPlaces, testing::Values(
    PlaceCase{"CentredSmaller", WallpaperStyle::Centre, 100, 50, kScreen, kScreen, {110, 95, 210, 145}, false},
    PlaceCase{"CentredOddDifference", WallpaperStyle::Centre, 101, 51, kScreen, kScreen, {109, 94, 210, 145}, false},
    PlaceCase{"CentredLarger", WallpaperStyle::Centre, 641, 481, kScreen, kScreen, {-161, -121, 480, 360}, false},
    PlaceCase{"CentredOnePixel", WallpaperStyle::Centre, 1, 1, kScreen, kScreen, {159, 119, 160, 120}, false},
    PlaceCase{"CentredOnAMonitorOfOnePixel", WallpaperStyle::Centre, 3, 3, {5, 5, 6, 6}, kScreen, {-1, -1, 2, 2},
              false},
    PlaceCase{"Tiled", WallpaperStyle::Tile, 48, 32, kScreen, kScreen, {0, 0, 48, 32}, true},
    PlaceCase{"TiledLarger", WallpaperStyle::Tile, 400, 300, kScreen, kScreen, {0, 0, 400, 300}, true},
    PlaceCase{"Stretched", WallpaperStyle::Stretch, 17, 900, kScreen, kScreen, {0, 0, 320, 240}, false},
    PlaceCase{"FitWider", WallpaperStyle::Fit, 80, 40, kScreen, kScreen, {0, 40, 320, 200}, false},
    PlaceCase{"FitTaller", WallpaperStyle::Fit, 30, 60, kScreen, kScreen, {100, 0, 220, 240}, false},
    PlaceCase{"FitRounded", WallpaperStyle::Fit, 100, 33, kScreen, kScreen, {0, 67, 320, 173}, false},
    PlaceCase{"FitSameShape", WallpaperStyle::Fit, 4, 3, kScreen, kScreen, {0, 0, 320, 240}, false},
    PlaceCase{"FillWider", WallpaperStyle::Fill, 80, 40, kScreen, kScreen, {-80, 0, 400, 240}, false},
    PlaceCase{"FillTaller", WallpaperStyle::Fill, 30, 60, kScreen, kScreen, {0, -200, 320, 440}, false},
    PlaceCase{"FillOnePixel", WallpaperStyle::Fill, 1, 1, kScreen, kScreen, {0, -40, 320, 280}, false},
    // Two monitors, 320x240 and 240x160 beside it: one picture over both, filling their
    // bounding box; the second shows the part right of the first.
    PlaceCase{"SpanOnThePrimary", WallpaperStyle::Span, 560, 240, kScreen, {0, 0, 560, 240}, {0, 0, 560, 240}, false},
    PlaceCase{"SpanOnTheSecond", WallpaperStyle::Span, 560, 240, {320, 0, 560, 160}, {0, 0, 560, 240},
              {-320, 0, 240, 240}, false},
    PlaceCase{"SpanLeftOfThePrimary", WallpaperStyle::Span, 280, 120, {-240, 0, 0, 160}, {-240, 0, 320, 240},
              {0, 0, 560, 240}, false},
    PlaceCase{"NoPicture", WallpaperStyle::Stretch, 0, 10, kScreen, kScreen, {0, 0, 0, 0}, false}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

}  // namespace
