#include "screen_updates.h"

static int64_t AreaOf(const EllipseBox& box)
{
    if (box.right <= box.left || box.bottom <= box.top)
        return 0;
    return static_cast<int64_t>(box.right - box.left) * (box.bottom - box.top);
}

// A shape that draws nothing leaves the rectangle to copy as it is.
static EllipseBox Around(const EllipseBox& a, const EllipseBox& b)
{
    if (AreaOf(a) == 0)
        return b;
    if (AreaOf(b) == 0)
        return a;
    return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
            a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

void ScreenUpdatePlan::Make(const EllipseBox* shapes, size_t count, int64_t price)
{
    if (count > kMostPlannedShapes)
        count = kMostPlannedShapes;
    leastCost[0] = 0;
    for (size_t j = 1; j <= count; ++j) {
        EllipseBox around = {0, 0, 0, 0};
        int64_t best = -1;
        for (size_t i = j; i-- > 0;) {
            around = Around(around, shapes[i]);
            const int64_t copyCost = AreaOf(around) + price;
            // The rectangle only grows as the copy reaches further back, and no earlier part
            // costs less than nothing: nothing further back can do better.
            if (best >= 0 && copyCost >= best)
                break;
            if (best < 0 || leastCost[i] + copyCost < best) {
                best = leastCost[i] + copyCost;
                firstOfCopy[j] = i;
            }
        }
        leastCost[j] = best;
    }
    for (size_t i = 0; i < count; ++i)
        showAfter[i] = false;
    for (size_t j = count; j > 0; j = firstOfCopy[j]) {
        if (j < count)
            showAfter[j - 1] = true;
    }
}
