#include "wallpaper_layout.h"

namespace {

bool Is(const char* value, const char* expected)
{
    if (!value)
        return false;
    while (*value && *value == *expected) {
        ++value;
        ++expected;
    }
    return *value == *expected;
}

// A * B / C, rounded to the nearest whole number; C > 0.
int32_t Scaled(int32_t a, int32_t b, int32_t c)
{
    return static_cast<int32_t>((static_cast<int64_t>(a) * b + c / 2) / c);
}

// Half of D, rounded down whatever its sign.
int32_t HalfDown(int32_t d)
{
    return d >= 0 ? d / 2 : -((1 - d) / 2);
}

// A picture of PICTURE_W x PICTURE_H centred on an area of AREA_W x AREA_H.
ScreenRect Centred(int32_t pictureW, int32_t pictureH, int32_t areaW, int32_t areaH)
{
    const int32_t left = HalfDown(areaW - pictureW);
    const int32_t top = HalfDown(areaH - pictureH);
    return {left, top, left + pictureW, top + pictureH};
}

// The picture scaled, its proportions kept, to fit within the area whole (COVER false) or to
// cover it (COVER true), and centred on it.
ScreenRect Scaled(int32_t width, int32_t height, int32_t areaW, int32_t areaH, bool cover)
{
    // Whether the picture is wider than the area, in proportion.
    const bool wider = static_cast<int64_t>(width) * areaH > static_cast<int64_t>(height) * areaW;
    if (wider != cover)
        return Centred(areaW, Scaled(height, areaW, width), areaW, areaH);
    return Centred(Scaled(width, areaH, height), areaH, areaW, areaH);
}

}  // namespace

WallpaperStyle WallpaperStyleOf(const char* wallpaperStyle, const char* tileWallpaper)
{
    if (Is(wallpaperStyle, "2"))
        return WallpaperStyle::Stretch;
    if (Is(wallpaperStyle, "6"))
        return WallpaperStyle::Fit;
    if (Is(wallpaperStyle, "10"))
        return WallpaperStyle::Fill;
    if (Is(wallpaperStyle, "22"))
        return WallpaperStyle::Span;
    return Is(tileWallpaper, "1") ? WallpaperStyle::Tile : WallpaperStyle::Centre;
}

WallpaperPlacement PlaceWallpaper(WallpaperStyle style, int32_t width, int32_t height, ScreenRect monitor,
                                  ScreenRect virtualScreen)
{
    const int32_t areaW = monitor.right - monitor.left;
    const int32_t areaH = monitor.bottom - monitor.top;
    if (width <= 0 || height <= 0 || areaW <= 0 || areaH <= 0)
        return {{0, 0, 0, 0}, false};
    switch (style) {
    case WallpaperStyle::Tile:
        return {{0, 0, width, height}, true};
    case WallpaperStyle::Stretch:
        return {{0, 0, areaW, areaH}, false};
    case WallpaperStyle::Fit:
        return {Scaled(width, height, areaW, areaH, false), false};
    case WallpaperStyle::Fill:
        return {Scaled(width, height, areaW, areaH, true), false};
    case WallpaperStyle::Span: {
        const int32_t allW = virtualScreen.right - virtualScreen.left;
        const int32_t allH = virtualScreen.bottom - virtualScreen.top;
        if (allW <= 0 || allH <= 0)
            return {Scaled(width, height, areaW, areaH, true), false};
        const ScreenRect all = Scaled(width, height, allW, allH, true);
        const int32_t dx = virtualScreen.left - monitor.left;
        const int32_t dy = virtualScreen.top - monitor.top;
        return {{all.left + dx, all.top + dy, all.right + dx, all.bottom + dy}, false};
    }
    case WallpaperStyle::Centre:
        break;
    }
    return {Centred(width, height, areaW, areaH), false};
}
