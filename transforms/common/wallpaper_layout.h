#pragma once
// Where the user's wallpaper lies on a monitor, as the desktop shows it with no window open,
// for the styles of the desktop's settings (WallpaperStyle and TileWallpaper under
// HKEY_CURRENT_USER\Control Panel\Desktop). No platform calls here.
#include <cstdint>

#include "monitor_layout.h"

enum class WallpaperStyle { Centre, Tile, Stretch, Fit, Fill, Span };

// The style the two values name: WallpaperStyle "0" centred, or tiled from the top-left
// corner where TileWallpaper is "1"; "2" stretched; "6" fit (whole, the rest in the desktop's
// colour); "10" fill (covering, the middle kept); "22" span (one picture across all the
// monitors, filling them). A missing or unknown value reads as "0".
WallpaperStyle WallpaperStyleOf(const char* wallpaperStyle, const char* tileWallpaper);

struct WallpaperPlacement {
    ScreenRect picture;  // where the whole picture goes, in the monitor's coordinates; it may
                         // reach past the monitor, which shows what falls on it
    bool tiled;          // and again at its own size to the right and below, to the edges
};

// A picture of WIDTH x HEIGHT on MONITOR (in screen coordinates); a spanning one covers
// VIRTUAL_SCREEN, the monitors together. Scaled sizes are rounded to the nearest pixel and
// centred offsets rounded down. A picture with no pixels goes nowhere (an empty rectangle).
WallpaperPlacement PlaceWallpaper(WallpaperStyle style, int32_t width, int32_t height, ScreenRect monitor,
                                  ScreenRect virtualScreen);
