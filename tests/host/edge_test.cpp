// Edge's line drawing: a channel lights where it differs enough from the mean of the pixel's
// left and upper neighbours; the neighbours wrap around the picture.
#include <gtest/gtest.h>

#include "edge_pixel.h"
#include "tiny_picture.h"

namespace {

// One case of the per-channel threshold. The step-of-36 case keeps up equal to the centre, so the
// mean of left and up is (100 + 136) / 2 = 118, 18 below the centre; with 135 the mean is 117.5,
// 17.5 below. Together with the 18 and 17 cases around both neighbours, this puts the lighting
// threshold at 18 from the mean.
struct ChannelCase {
    const char* name;
    uint32_t centre, left, up;
    uint32_t edge;
};

// Prints only the case's name, so a failing parameter shows up under that name rather than as raw
// bytes.
void PrintTo(const ChannelCase& c, std::ostream* out)
{
    *out << c.name;
}

// Red carries the case; green and blue stay flat, so they stay off.
const ChannelCase kChannels[] = {
    {"flat", ColourOf(90, 7, 7), ColourOf(90, 7, 7), ColourOf(90, 7, 7), kBlack},
    {"a step of 36 from the left lights", ColourOf(136, 7, 7), ColourOf(100, 7, 7), ColourOf(136, 7, 7),
     ColourOf(255, 0, 0)},
    {"a step of 35 from the left does not", ColourOf(135, 7, 7), ColourOf(100, 7, 7), ColourOf(135, 7, 7), kBlack},
    {"a fall of 36 lights too", ColourOf(64, 7, 7), ColourOf(100, 7, 7), ColourOf(64, 7, 7), ColourOf(255, 0, 0)},
    {"above both neighbours by 18", ColourOf(118, 7, 7), ColourOf(100, 7, 7), ColourOf(100, 7, 7),
     ColourOf(255, 0, 0)},
    {"above both by 17", ColourOf(117, 7, 7), ColourOf(100, 7, 7), ColourOf(100, 7, 7), kBlack},
    {"below both by 18", ColourOf(82, 7, 7), ColourOf(100, 7, 7), ColourOf(100, 7, 7), ColourOf(255, 0, 0)},
    {"below both by 17", ColourOf(83, 7, 7), ColourOf(100, 7, 7), ColourOf(100, 7, 7), kBlack},
    {"the channels are judged apart", ColourOf(0, 200, 255), ColourOf(0, 0, 255), ColourOf(40, 0, 255),
     ColourOf(255, 255, 0)},
    {"white after black", kWhite, kBlack, kBlack, kWhite},
};

class EdgeChannels : public testing::TestWithParam<ChannelCase> {};

TEST_P(EdgeChannels, LightOnlyWhereTheStepIsLargeEnough)
{
    const ChannelCase& c = GetParam();
    EXPECT_EQ(EdgeColor(c.centre, c.left, c.up), c.edge);
}

INSTANTIATE_TEST_SUITE_P(Steps, EdgeChannels, testing::ValuesIn(kChannels));

TEST(EdgePicture, AUniformAreaTurnsBlackWhateverItsColour)
{
    // Black is included because a flat area has no difference from its neighbours, whatever colour
    // it is.
    for (uint32_t colour : {kWhite, ColourOf(12, 200, 99), kBlack})
        EXPECT_EQ(TinyPicture(5, 4, colour).Through(EdgePixel), TinyPicture(5, 4, kBlack));
}

// Only the pixel itself and the two pixels that take it as their left or upper neighbour see a
// step of 127.5 from the mean. Pixels to its left or above never look at it, so they stay black.
TEST(EdgePicture, OneWhitePixelLightsItselfTheNextToTheRightAndTheOneBelow)
{
    TinyPicture picture(5, 4, kBlack);
    picture.At(2, 1) = kWhite;
    TinyPicture expected(5, 4, kBlack);
    expected.At(2, 1) = expected.At(3, 1) = expected.At(2, 2) = kWhite;
    EXPECT_EQ(picture.Through(EdgePixel), expected);
}

// Column 0 looks at the last column of its row, row 0 at the bottom row of its column.
TEST(EdgePicture, NeighboursWrapAroundTheEdges)
{
    // Three columns and four rows, with white at (2, 1) and (1, 3).
    const TinyPicture picture = {
        {kBlack, kBlack, kBlack},
        {kBlack, kBlack, kWhite},
        {kBlack, kBlack, kBlack},
        {kBlack, kWhite, kBlack},
    };
    // (1, 0) lights because its upper neighbour wraps to (1, 3). (0, 1) lights because its left
    // neighbour wraps to (2, 1). (2, 2) and (2, 3) light as the pixels below and to the right of
    // the white ones.
    const TinyPicture expected = {
        {kBlack, kWhite, kBlack},
        {kWhite, kBlack, kWhite},
        {kBlack, kBlack, kWhite},
        {kBlack, kWhite, kWhite},
    };
    EXPECT_EQ(picture.Through(EdgePixel), expected);
}

// A 16 x 16 picture holding 256 different colours, so that thresholds are crossed in many channels
// and directions.
TEST(EdgePicture, ChannelsAreOnlyEverFullOrOff)
{
    TinyPicture picture(16, 16, 0);
    for (int32_t i = 0; i < 256; ++i)
        picture.pixels[i] = ColourOf(i * 37, i * 11, 255 - i);
    // Whatever the inputs, every output channel must be exactly 0 or 255, never a value in
    // between.
    for (uint32_t pixel : picture.Through(EdgePixel).pixels) {
        for (uint32_t channel : {RedOf(pixel), GreenOf(pixel), BlueOf(pixel)})
            EXPECT_TRUE(channel == 0 || channel == 255) << std::hex << pixel;
    }
}

}  // namespace
