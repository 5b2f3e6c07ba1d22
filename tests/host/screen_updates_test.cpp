// The plan of when a drawn scene's tick goes to the screen: the least pixels copied plus the
// price of each copy, proven against every possible plan on small ticks.
#include "screen_updates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

namespace {

// Each copy to the screen is charged as this many pixels, and the plan and CostOf use the same
// price, so their costs can be compared directly.
const int64_t kPrice = 1000;

// A box with no width or no height draws nothing. The inverted start box in CostOf also counts as
// empty, so a run whose shapes are all empty adds no area.
bool IsEmpty(const EllipseBox& box)
{
    return box.right <= box.left || box.bottom <= box.top;
}

// What a plan costs: for each run of shapes up to a copy, the rectangle around the shapes that
// draw something, and the price.
int64_t CostOf(const std::vector<EllipseBox>& shapes, const std::vector<bool>& showAfter)
{
    // Example: with showAfter {false, true, false, false}, the runs are shapes 0–1 and 2–3. The
    // cost is each run's bounding area plus 2 × kPrice.
    int64_t cost = 0;
    size_t first = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
        // The last shape always closes a run, whatever its flag says, so every plan with shapes
        // pays at least one price.
        if (!showAfter[i] && i + 1 < shapes.size())
            continue;
        // The box starts inverted, so the first non-empty shape replaces it through min and max.
        EllipseBox around = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (size_t k = first; k <= i; ++k) {
            if (IsEmpty(shapes[k]))
                continue;
            around = {std::min(around.left, shapes[k].left), std::min(around.top, shapes[k].top),
                      std::max(around.right, shapes[k].right), std::max(around.bottom, shapes[k].bottom)};
        }
        if (!IsEmpty(around))
            cost += static_cast<int64_t>(around.right - around.left) * (around.bottom - around.top);
        cost += kPrice;
        first = i + 1;
    }
    return cost;
}

struct PlanCase {
    const char* what;
    std::vector<EllipseBox> shapes;
    std::vector<bool> showAfter;
};

std::vector<bool> PlanOf(const std::vector<EllipseBox>& shapes, int64_t price)
{
    // A single plan object is reused across all calls, so each ShowsAfter reads what the latest
    // Make built.
    static ScreenUpdatePlan plan;
    plan.Make(shapes.data(), shapes.size(), price);
    std::vector<bool> showAfter;
    for (size_t i = 0; i < shapes.size(); ++i)
        showAfter.push_back(plan.ShowsAfter(i));
    return showAfter;
}

class ScreenUpdatesTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(ScreenUpdatesTest, ShowsWhereACopyPaysForItself)
{
    EXPECT_EQ(PlanOf(GetParam().shapes, kPrice), GetParam().showAfter) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, ScreenUpdatesTest,
    ::testing::Values(
        PlanCase{"nothing drawn", {}, {}},
        PlanCase{"one shape: the message loop's copy", {{10, 10, 20, 20}}, {false}},
        PlanCase{"two shapes on top of each other", {{10, 10, 20, 20}, {11, 11, 21, 21}}, {false, false}},
        PlanCase{"a sphere erased and drawn a step on, then another far away",
                 {{0, 0, 51, 51}, {2, 1, 52, 51}, {1000, 800, 1051, 851}, {1001, 802, 1050, 850}},
                 {false, true, false, false}},
        PlanCase{"two specks far apart, where the rectangle between costs less than a copy",
                 {{0, 0, 1, 1}, {30, 0, 31, 1}}, {false, false}},
        PlanCase{"a speck drawn again after a far one: the run cannot go back",
                 {{0, 0, 10, 10}, {500, 500, 510, 510}, {0, 0, 10, 10}}, {true, true, false}},
        PlanCase{"empty boxes copy nothing", {{0, 0, 10, 10}, {900, 900, 900, 900}, {1, 1, 11, 11}},
                 {false, false, false}}));

TEST(ScreenUpdatesSearch, NoPlanCostsLessOnRandomTicks)
{
    // A fixed seed makes each failing tick and mask repeat from run to run.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int32_t> place(0, 400);
    std::uniform_int_distribution<int32_t> size(0, 60);
    for (int tick = 0; tick < 300; ++tick) {
        // Ticks have 1 to 9 shapes in a cycle. Size draws of 0 give empty boxes, which exercises
        // IsEmpty.
        std::vector<EllipseBox> shapes(1 + tick % 9);
        for (EllipseBox& box : shapes) {
            box.left = place(random);
            box.top = place(random);
            box.right = box.left + size(random);
            box.bottom = box.top + size(random);
        }
        const int64_t planned = CostOf(shapes, PlanOf(shapes, kPrice));
        // A choice exists only after each shape but the last. With 9 shapes the masks cover all
        // 2^8 = 256 plans. The last flag stays false, which CostOf ignores.
        const size_t gaps = shapes.size() - 1;
        for (uint32_t mask = 0; mask < (1u << gaps); ++mask) {
            std::vector<bool> showAfter(shapes.size(), false);
            for (size_t i = 0; i < gaps; ++i)
                showAfter[i] = (mask >> i & 1) != 0;
            // The search's plan must cost no more than any alternative plan.
            ASSERT_LE(planned, CostOf(shapes, showAfter)) << "tick " << tick << ", plan " << mask;
        }
    }
}

}  // namespace
