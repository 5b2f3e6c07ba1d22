/*
 * Checks LayOutMonitors, which turns the monitor rectangles, the primary's index (-1 when none is
 * reported) and the virtual screen into a frame equal to the virtual screen, plus panes in the
 * frame's client coordinates. The table covers ordering, negative origins, gaps, mirrors, partial
 * overlap and empty areas. Further tests check the kMaxPanes cap and that SameLayout tells an
 * identical rebuild from a moved or reduced one.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "monitor_layout.h"

// Lets EXPECT_EQ print a mismatched rectangle as (left,top)-(right,bottom) instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ScreenRect& r)
{
    return out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

// Field-wise equality, used by EXPECT_EQ both on single rectangles and on whole vectors of panes.
bool operator==(const ScreenRect& a, const ScreenRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

struct LayoutCase {
    const char* name;
    std::vector<ScreenRect> monitors;
    int primary;
    ScreenRect virtualScreen;
    std::vector<ScreenRect> panes;  // in the frame's client coordinates; none: one window
};

// Makes gtest print only the case's name for a failing parameter, not the vectors inside it.
void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

class MonitorLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(MonitorLayoutTest, OnePanePerMonitorInTheFramesCoordinates)
{
    const LayoutCase& c = GetParam();
    const MonitorLayout layout =
        LayOutMonitors(c.monitors.data(), static_cast<int>(c.monitors.size()), c.primary, c.virtualScreen);
    EXPECT_EQ(layout.frame, c.virtualScreen);
    // The panes are copied out of the layout's fixed array, up to paneCount, so that they compare
    // as a vector; extra slots beyond the count are ignored.
    EXPECT_EQ(std::vector<ScreenRect>(layout.panes, layout.panes + layout.paneCount), c.panes);
}

// Each pane is its monitor shifted by minus the virtual screen's top-left corner: with the screen
// starting at (-1280, 0), the primary (0, 0, 1920, 1080) becomes (1280, 0, 3200, 1080). A reported
// primary's pane comes first. A monitor lying wholly within another, or with no area, adds no
// pane, and several layouts left with a single monitor expect no panes at all.
INSTANTIATE_TEST_SUITE_P(Table, MonitorLayoutTest, testing::Values(
    LayoutCase{"NoMonitorFunctions", {}, -1, {0, 0, 640, 480}, {}},
    LayoutCase{"OneMonitor", {{0, 0, 1920, 1080}}, 0, {0, 0, 1920, 1080}, {}},
    LayoutCase{"TwoSideBySide", {{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}}, 0, {0, 0, 3840, 1080},
               {{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}}},
    // Wine's measured layout on a nested X server: the second smaller, top-aligned.
    LayoutCase{"DifferentSizes", {{0, 0, 640, 480}, {640, 0, 960, 240}}, 0, {0, 0, 960, 480},
               {{0, 0, 640, 480}, {640, 0, 960, 240}}},
    LayoutCase{"SecondLeftOfThePrimary", {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}}, 0, {-1280, 0, 1920, 1080},
               {{1280, 0, 3200, 1080}, {0, 0, 1280, 1024}}},
    LayoutCase{"SecondAboveAndLeft", {{-800, -600, 0, 0}, {0, 0, 1024, 768}}, 1, {-800, -600, 1024, 768},
               {{800, 600, 1824, 1368}, {0, 0, 800, 600}}},
    LayoutCase{"PrimaryReportedLast", {{1920, 0, 3840, 1080}, {0, 0, 1920, 1080}}, 1, {0, 0, 3840, 1080},
               {{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}}},
    LayoutCase{"AGapBetween", {{0, 0, 800, 600}, {1000, 100, 1640, 580}}, 0, {0, 0, 1640, 600},
               {{0, 0, 800, 600}, {1000, 100, 1640, 580}}},
    LayoutCase{"AMirrorOfTheWhole", {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}, 0, {0, 0, 1920, 1080}, {}},
    LayoutCase{"AMirrorOfPart", {{0, 0, 1920, 1080}, {0, 0, 1024, 768}, {1920, 0, 2560, 480}}, 0,
               {0, 0, 2560, 1080}, {{0, 0, 1920, 1080}, {1920, 0, 2560, 480}}},
    LayoutCase{"ThePrimaryMirrorsPartOfAnother", {{0, 0, 1024, 768}, {0, 0, 1920, 1080}}, 0, {0, 0, 1920, 1080},
               {{0, 0, 1920, 1080}}},
    LayoutCase{"OverlappingInPart", {{0, 0, 1000, 800}, {900, 0, 1900, 800}}, 0, {0, 0, 1900, 800},
               {{0, 0, 1000, 800}, {900, 0, 1900, 800}}},
    LayoutCase{"AMonitorOfOnePixel", {{0, 0, 640, 480}, {640, 0, 641, 1}}, 0, {0, 0, 641, 480},
               {{0, 0, 640, 480}, {640, 0, 641, 1}}},
    LayoutCase{"AMonitorWithNoArea", {{0, 0, 640, 480}, {640, 0, 640, 480}}, 0, {0, 0, 640, 480}, {}},
    LayoutCase{"NoPrimaryReported", {{0, 0, 640, 480}, {640, 0, 960, 240}}, -1, {0, 0, 960, 480},
               {{0, 0, 640, 480}, {640, 0, 960, 240}}},
    LayoutCase{"NoVirtualScreen", {{0, 0, 640, 480}, {640, 0, 960, 240}}, 0, {0, 0, 0, 0}, {}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(MonitorLayoutTest, MonitorsBeyondThePanesAnEffectCanKeepAreLeftToTheFrame)
{
    std::vector<ScreenRect> monitors;
    // The monitors sit side by side, 100 pixels wide each, three more of them than kMaxPanes. The
    // virtual screen starts at 0, so the panes keep their monitors' coordinates.
    for (int i = 0; i < kMaxPanes + 3; ++i)
        monitors.push_back({i * 100, 0, i * 100 + 100, 100});
    const MonitorLayout layout =
        LayOutMonitors(monitors.data(), static_cast<int>(monitors.size()), 0, {0, 0, (kMaxPanes + 3) * 100, 100});
    // ASSERT rather than EXPECT, so that the next line never indexes past a shorter array.
    ASSERT_EQ(layout.paneCount, kMaxPanes);
    EXPECT_EQ(layout.panes[kMaxPanes - 1], (ScreenRect{(kMaxPanes - 1) * 100, 0, kMaxPanes * 100, 100}));
}

TEST(MonitorLayoutTest, TheSameMonitorsGiveTheSameLayoutAndAMovedOneAnother)
{
    const ScreenRect before[] = {{0, 0, 640, 480}, {640, 0, 960, 240}};
    const ScreenRect moved[] = {{0, 0, 640, 480}, {640, 240, 960, 480}};
    const MonitorLayout a = LayOutMonitors(before, 2, 0, {0, 0, 960, 480});
    EXPECT_TRUE(SameLayout(a, LayOutMonitors(before, 2, 0, {0, 0, 960, 480})));
    EXPECT_FALSE(SameLayout(a, LayOutMonitors(moved, 2, 0, {0, 0, 960, 480})));
    // One monitor fewer must count as a different layout; here it also leaves no panes at all.
    EXPECT_FALSE(SameLayout(a, LayOutMonitors(before, 1, 0, {0, 0, 640, 480})));
}

}  // namespace
