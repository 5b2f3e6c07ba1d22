// Overflip's half turn: the picture's pixel (x, y) ends at (width - 1 - x, height - 1 - y).
#include <gtest/gtest.h>

#include "overflip_pixel.h"
#include "tiny_picture.h"

namespace {

// Each inner brace list is one row of the picture, so {{1, 2, 3, 4}} is four pixels wide and one
// high.
struct TurnCase {
    const char* name;
    TinyPicture picture;
    TinyPicture turned;
};

// In the 3 x 3 case, pixel 1 at (0, 0) ends at (2, 2), and 5 at the centre (1, 1) stays where it
// is.
const TurnCase kTurns[] = {
    {"one pixel stays", {{7}}, {{7}}},
    {"a row reverses", {{1, 2, 3, 4}}, {{4, 3, 2, 1}}},
    {"a column reverses", {{1}, {2}, {3}}, {{3}, {2}, {1}}},
    {"corners swap; the middle row of an odd height stays, mirrored",
     {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
     {{9, 8, 7}, {6, 5, 4}, {3, 2, 1}}},
    {"wider than high", {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, {{10, 9, 8, 7, 6}, {5, 4, 3, 2, 1}}},
};

class OverflipTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(OverflipTurn, TurnsThePictureByHalfATurn)
{
    EXPECT_EQ(GetParam().picture.Through(OverflipPixel), GetParam().turned);
}

TEST_P(OverflipTurn, TurningTwiceGivesThePictureBack)
{
    // A half turn applied twice must restore every pixel, for each table case including the odd
    // sizes.
    EXPECT_EQ(GetParam().picture.Through(OverflipPixel).Through(OverflipPixel), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Pictures, OverflipTurn, testing::ValuesIn(kTurns));

}  // namespace
