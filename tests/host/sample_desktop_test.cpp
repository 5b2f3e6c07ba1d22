// The gallery's sample desktop: a wallpaper file Wine takes as it is, and the same busy picture
// on every run.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "bmp_file.h"
#include "sample_desktop.h"

namespace {

uint32_t Little(const std::vector<uint8_t>& bytes, size_t at, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

struct Size {
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, Size size)
{
    return out << size.width << "x" << size.height;
}

class BmpLayout : public testing::TestWithParam<Size> {};

// Rows padded to four bytes, stored from the bottom, blue first: every size whose row length
// is not a multiple of four shows a slip in any of these.
TEST_P(BmpLayout, PutsEachPixelWhereAReaderLooksForIt)
{
    const auto [width, height] = GetParam();
    Canvas picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.Put(x, y, {static_cast<double>(x), static_cast<double>(y), 200});
    const std::vector<uint8_t> bytes = EncodeBmp(picture);

    const size_t rowSize = (width * 3 + 3) / 4 * 4;
    ASSERT_EQ(bytes.size(), 54 + rowSize * height);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(Little(bytes, 2, 4), bytes.size());
    EXPECT_EQ(Little(bytes, 10, 4), 54u);
    EXPECT_EQ(Little(bytes, 18, 4), static_cast<uint32_t>(width));
    EXPECT_EQ(Little(bytes, 22, 4), static_cast<uint32_t>(height));
    EXPECT_EQ(Little(bytes, 28, 2), 24u);
    EXPECT_EQ(Little(bytes, 30, 4), 0u);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at = 54 + rowSize * (height - 1 - y) + x * 3;
            ASSERT_EQ(bytes[at], 200) << x << "," << y;
            ASSERT_EQ(bytes[at + 1], y) << x << "," << y;
            ASSERT_EQ(bytes[at + 2], x) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BmpLayout,
                         testing::Values(Size{1, 1}, Size{2, 3}, Size{3, 2}, Size{4, 4}, Size{5, 7}));

class SampleDesktop : public testing::TestWithParam<Size> {};

// The gallery's animations are compared from run to run, so the picture must not change.
TEST_P(SampleDesktop, IsTheSameOnEveryRun)
{
    const auto [width, height] = GetParam();
    EXPECT_EQ(DrawSampleDesktop(width, height).Bytes(), DrawSampleDesktop(width, height).Bytes());
}

// Sepia and Blur show what they do only on smooth gradients; flat colours or a picture left
// partly unpainted would leave them little to work on. Only the taskbar, the bottom twentieth,
// is flat on purpose.
TEST_P(SampleDesktop, IsBusyWithGradientsAllOver)
{
    const auto [width, height] = GetParam();
    const Canvas picture = DrawSampleDesktop(width, height);
    std::set<uint32_t> colours;
    const std::vector<uint8_t>& rgb = picture.Bytes();
    for (size_t i = 0; i < rgb.size(); i += 3)
        colours.insert(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
    EXPECT_GT(colours.size(), 5000u);
    for (int tenth = 0; tenth < 9; ++tenth) {
        const int y = height * tenth / 10;
        std::set<uint32_t> row;
        for (int x = 0; x < width; ++x) {
            const Rgb pixel = picture.At(x, y);
            row.insert(static_cast<uint32_t>(pixel.r) << 16 | static_cast<uint32_t>(pixel.g) << 8 |
                       static_cast<uint32_t>(pixel.b));
        }
        EXPECT_GT(row.size(), 10u) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SampleDesktop,
                         testing::Values(Size{320, 240}, Size{333, 201}, Size{800, 600}));

}  // namespace
