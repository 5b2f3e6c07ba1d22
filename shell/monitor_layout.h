#pragma once
// Where the full-screen saver's windows go on a PC with several monitors: one window over the
// whole virtual screen, which takes the input and closes the saver, and in it one pane per
// monitor, where the effect runs as it would on a PC with that monitor alone.
// No platform calls here: the monitors come in as rectangles in screen coordinates.
#include <cstdint>

struct ScreenRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// More panes than this and the monitors after the first ones stay covered in black: an
// effect keeps its state per pane in arrays of this length.
constexpr int kMaxPanes = 8;

struct MonitorLayout {
    ScreenRect frame;          // the virtual screen, in screen coordinates
    int paneCount;             // 0: one window, as on a PC with one monitor
    ScreenRect panes[kMaxPanes];  // in the frame's client coordinates, the primary's first
};

// From the monitors the platform reports (PRIMARY is the index of the primary one, or -1) and
// the virtual screen. A monitor with no area is left out, and so is one that lies wholly
// within another (a mirror of part of it): it shows what the other shows. There are no panes
// when fewer than two monitors are reported, or when all that is left is the primary.
MonitorLayout LayOutMonitors(const ScreenRect* monitors, int count, int primary, ScreenRect virtualScreen);

bool SameLayout(const MonitorLayout& a, const MonitorLayout& b);
