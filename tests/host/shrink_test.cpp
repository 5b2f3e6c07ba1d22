// The platform's shrink done in memory: which source pixels fall on which destination pixel,
// and that those falling together are ANDed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "shrink.h"

namespace {

struct RunCase {
    int32_t sourceLength, destLength;
    std::vector<int32_t> indices;  // where each source pixel falls; -1: left out
};

// As the platform shrinks, found pixel by pixel with StretchBlt.
const RunCase kRuns[] = {
    {7, 7, {0, 1, 2, 3, 4, 5, 6}},
    {7, 6, {0, 1, 2, 2, 3, 4, 5}},
    {7, 5, {0, 1, 1, 2, 3, 3, 4}},
    {7, 4, {0, 0, 1, 1, 2, 3, 3}},
    {7, 3, {0, 0, 1, 1, 1, 2, 2}},
    {7, 2, {0, 0, 0, 0, 1, 1, 1}},
    {7, 1, {0, 0, 0, 0, 0, 0, -1}},
    {1, 1, {0}},
    {16, 3, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2}},
    {16, 5, {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4}},
    {13, 9, {0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8}},
};

class ShrunkIndices : public testing::TestWithParam<RunCase> {};

TEST_P(ShrunkIndices, FollowThePlatform)
{
    const RunCase& c = GetParam();
    std::vector<int32_t> indices;
    for (int32_t i = 0; i < c.sourceLength; ++i)
        indices.push_back(ShrunkIndex(i, c.sourceLength, c.destLength));
    EXPECT_EQ(indices, c.indices) << c.sourceLength << " to " << c.destLength;
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShrunkIndices, testing::ValuesIn(kRuns));

// The whole shrink of a SOURCE_WIDTH x SOURCE_HEIGHT picture, planned in memory of its own.
void Shrink(const std::vector<uint32_t>& picture, int32_t sourceWidth, int32_t sourceHeight, uint32_t* dest,
            int32_t destStride, int32_t destWidth, int32_t destHeight)
{
    std::vector<unsigned char> planMemory(ShrinkPlanBytes(sourceWidth, sourceHeight));
    AndShrink(PlanShrink(planMemory.data(), sourceWidth, sourceHeight, sourceWidth, sourceHeight, destWidth, destHeight),
              picture.data(), dest,
              destStride);
}

// A run that shrinks to every length from its own down to one: each destination pixel takes at
// least one source pixel, in order.
TEST(ShrunkIndices, CoverEveryDestinationPixelInOrder)
{
    for (int32_t source : {1, 2, 3, 100, 1920}) {
        for (int32_t dest = 1; dest <= source; ++dest) {
            int32_t expected = 0;
            for (int32_t i = 0; i < source; ++i) {
                const int32_t j = ShrunkIndex(i, source, dest);
                if (j == -1)
                    continue;
                ASSERT_TRUE(j == expected || j == expected + 1) << source << " to " << dest << ", pixel " << i;
                expected = j;
            }
            ASSERT_EQ(expected, dest - 1) << source << " to " << dest;
        }
    }
}

// The plan finds each destination pixel's run without a division per pixel; the runs must be
// exactly where ShrunkIndex puts each source pixel, for every pair of lengths.
TEST(ShrinkPlan, RunsHoldThePixelsThatFallOnEachDestinationPixel)
{
    auto check = [](int32_t source, int32_t dest) {
        std::vector<unsigned char> memory(ShrinkPlanBytes(source, 1));
        const ShrinkPlan plan = PlanShrink(memory.data(), source, 1, source, 1, dest, 1);
        for (int32_t i = 0; i < source; ++i) {
            const int32_t j = ShrunkIndex(i, source, dest);
            const bool inRun = j >= 0 && plan.columns[j] <= i && i < plan.columns[j + 1];
            const bool leftOut = j < 0 && i >= plan.columns[dest];
            ASSERT_TRUE(inRun || leftOut) << source << " to " << dest << ", pixel " << i;
        }
        ASSERT_EQ(plan.columns[0], 0) << source << " to " << dest;
    };
    for (int32_t source = 1; source <= 300; ++source) {
        for (int32_t dest = 1; dest <= source; ++dest)
            check(source, dest);
    }
    for (int32_t source : {1080, 1920, 3840}) {
        for (int32_t dest = 1; dest <= source; ++dest)
            check(source, dest);
    }
}

// Turn makes each frame a band of rows at a time from one plan.
TEST(ShrinkPlan, BandsOfRowsMakeTheWholePicture)
{
    const int32_t width = 37, height = 23;
    std::vector<uint32_t> picture(width * height);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<uint32_t>(i * 2654435761u);
    for (const auto& [w, h] : {std::pair{37, 23}, {30, 23}, {18, 11}, {1, 23}, {37, 1}}) {
        std::vector<uint32_t> whole(w * h, 5);
        Shrink(picture, width, height, whole.data(), w, w, h);
        std::vector<unsigned char> memory(ShrinkPlanBytes(width, height));
        const ShrinkPlan plan = PlanShrink(memory.data(), width, height, width, height, w, h);
        for (int32_t bandRows : {1, 4, 7, 100}) {
            std::vector<uint32_t> banded(w * h, 5);
            for (int32_t top = 0; top < h; top += bandRows)
                AndShrinkRows(plan, picture.data(), banded.data() + w * top, w, top, bandRows);
            EXPECT_EQ(banded, whole) << w << " x " << h << " in bands of " << bandRows;
        }
    }
}

// A window grown since its picture was taken asks for more than the picture has, as a
// StretchBlt whose source rectangle reaches past its bitmap. The platform keeps the runs of the
// whole rectangle, drops the pixels past the picture from them and draws no destination pixel
// whose run starts past it (found with StretchBlt from an 8-pixel bitmap).
struct ReachCase {
    int32_t sourceLength, destLength;
    std::vector<uint32_t> made;  // what the destination pixels become
};

// Each picture pixel lacks one bit of its own, so an AND tells which pixels it took.
constexpr uint32_t kLeft = 0x100;  // left as it was

const ReachCase kReaches[] = {
    {12, 10, {0xFE, 0xFD, 0xFB & 0xF7, 0xEF, 0xDF, 0xBF, 0x7F, kLeft, kLeft, kLeft}},
    {16, 8, {0xFE & 0xFD, 0xFB & 0xF7, 0xEF & 0xDF, 0xBF & 0x7F, kLeft, kLeft, kLeft, kLeft}},
    {10, 9, {0xFE, 0xFD, 0xFB, 0xF7, 0xEF & 0xDF, 0xBF, 0x7F, kLeft, kLeft}},
    // The last run made starts inside and ends past the picture: only its inside counts.
    {9, 4, {0xFE & 0xFD, 0xFB & 0xF7 & 0xEF, 0xDF & 0xBF, 0x7F}},
    {9, 8, {0xFE, 0xFD, 0xFB, 0xF7 & 0xEF, 0xDF, 0xBF, 0x7F, kLeft}},
};

TEST(ShrinkPlan, ARectangleReachingPastThePictureIsClippedAsThePlatformClipsIt)
{
    const std::vector<uint32_t> picture = {0xFE, 0xFD, 0xFB, 0xF7, 0xEF, 0xDF, 0xBF, 0x7F};
    for (const ReachCase& c : kReaches) {
        std::vector<unsigned char> memory(ShrinkPlanBytes(8, 1));
        const ShrinkPlan plan = PlanShrink(memory.data(), 8, 1, c.sourceLength, 1, c.destLength, 1);
        std::vector<uint32_t> out(c.destLength, kLeft);
        AndShrink(plan, picture.data(), out.data(), c.destLength);
        EXPECT_EQ(out, c.made) << c.sourceLength << " to " << c.destLength;
        EXPECT_EQ(plan.destWidth, static_cast<int32_t>(std::count_if(c.made.begin(), c.made.end(),
                                                                     [](uint32_t p) { return p != kLeft; })));
        // Down the rows it is the same.
        std::vector<unsigned char> columnMemory(ShrinkPlanBytes(1, 8));
        const ShrinkPlan down = PlanShrink(columnMemory.data(), 1, 8, 1, c.sourceLength, 1, c.destLength);
        std::vector<uint32_t> column(c.destLength, kLeft);
        AndShrink(down, picture.data(), column.data(), 1);
        EXPECT_EQ(column, c.made) << c.sourceLength << " to " << c.destLength << " down";
    }
}

TEST(AndShrink, TheSameSizeIsACopy)
{
    const std::vector<uint32_t> picture = {1, 2, 3, 4, 5, 6};
    std::vector<uint32_t> out(6, 99);
    Shrink(picture, 3, 2, out.data(), 3, 3, 2);
    EXPECT_EQ(out, picture);
}

TEST(AndShrink, PixelsThatFallTogetherAreAnded)
{
    // 4 to 2 across, 2 to 1 down: each destination pixel takes a 2 x 2 block.
    const std::vector<uint32_t> picture = {
        0xF0, 0x3C, 0xFF, 0x0F,
        0xF8, 0x7C, 0xF0, 0xFF,
    };
    std::vector<uint32_t> out(2, 99);
    Shrink(picture, 4, 2, out.data(), 2, 2, 1);
    // A shrink to one row leaves the last row out.
    EXPECT_EQ(out, (std::vector<uint32_t>{0xF0 & 0x3C, 0xFF & 0x0F}));

    // 3 to 2 down: the first two rows fall together.
    std::vector<uint32_t> column(2, 99);
    const std::vector<uint32_t> tall = {0xF0, 0x3C, 0x31};
    Shrink(tall, 1, 3, column.data(), 1, 1, 2);
    EXPECT_EQ(column, (std::vector<uint32_t>{0xF0 & 0x3C, 0x31}));
}

TEST(AndShrink, WritesOnlyTheDestinationRectangleOfItsStride)
{
    std::vector<uint32_t> picture(40 * 3);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<uint32_t>(i);
    std::vector<uint32_t> out(50 * 3, 7);
    Shrink(picture, 40, 3, out.data() + 5, 50, 39, 3);
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 50; ++x) {
            const uint32_t pixel = out[x + 50 * y];
            if (x < 5 || x >= 5 + 39)
                EXPECT_EQ(pixel, 7u) << x << ", " << y;
        }
        // 40 to 39: one pair of neighbours shares a pixel, the others are copied.
        int32_t shared = 0;
        for (int32_t x = 0; x < 39; ++x)
            shared += out[5 + x + 50 * y] != picture[x + shared + 40 * y];
        EXPECT_LE(shared, 1);
    }
}

TEST(AndShrink, AnEmptyDestinationIsLeftAlone)
{
    const std::vector<uint32_t> picture = {1, 2, 3, 4};
    std::vector<uint32_t> out(4, 9);
    Shrink(picture, 2, 2, out.data(), 2, 0, 2);
    Shrink(picture, 2, 2, out.data(), 2, -1, 2);
    Shrink(picture, 2, 2, out.data(), 2, 2, 0);
    EXPECT_EQ(out, (std::vector<uint32_t>{9, 9, 9, 9}));
}

}  // namespace
