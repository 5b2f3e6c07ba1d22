// Mosaic's tiles: the average colour of an 8 x 8 tile, where a pixel outside the picture reads
// as CLR_INVALID and so counts as 255 in each channel.
#include <gtest/gtest.h>

#include "mosaic_tiles.h"
#include "tiny_picture.h"

namespace {

// A picture of 20 x 12 of COLOUR whose left half of each 8-pixel tile column is OTHER.
TinyPicture Striped(uint32_t colour, uint32_t other)
{
    TinyPicture picture(20, 12, colour);
    for (int32_t y = 0; y < picture.height; ++y)
        for (int32_t x = 0; x < picture.width; ++x)
            if (x % 8 < 4)
                picture.At(x, y) = other;
    return picture;
}

struct TileCase {
    const char* name;
    TinyPicture picture;
    Tile tile;
    uint32_t average;
};

const TileCase kTiles[] = {
    {"one colour keeps its colour", TinyPicture(20, 12, ColourOf(10, 130, 251)), {0, 0, 8, 8},
     ColourOf(10, 130, 251)},
    {"half black, half white", Striped(kBlack, kWhite), {8, 0, 16, 8}, ColourOf(127, 127, 127)},
    {"channels average apart", Striped(ColourOf(1, 0, 200), ColourOf(2, 255, 100)), {0, 0, 8, 8},
     ColourOf(1, 127, 150)},
    {"four columns inside, four outside count white", TinyPicture(20, 12, kBlack), {16, 0, 24, 8},
     ColourOf(127, 127, 127)},
    {"four rows below the picture count white", TinyPicture(20, 12, kBlack), {0, 8, 8, 16},
     ColourOf(127, 127, 127)},
    {"a tile wholly below the picture is white", TinyPicture(20, 12, kBlack), {0, 16, 8, 24}, kWhite},
    {"outside white lightens a dark colour", TinyPicture(20, 12, ColourOf(100, 0, 0)), {16, 8, 24, 16},
     ColourOf((16 * 100 + 48 * 255) / 64, 48 * 255 / 64, 48 * 255 / 64)},
};

class MosaicTile : public testing::TestWithParam<TileCase> {};

TEST_P(MosaicTile, IsTheTruncatedMeanOfItsPixels)
{
    EXPECT_EQ(TileAverage(GetParam().picture.View(), GetParam().tile), GetParam().average);
}

INSTANTIATE_TEST_SUITE_P(Tiles, MosaicTile, testing::ValuesIn(kTiles));

// A band is as many rows of tiles as given; the last tile of a picture whose width is not a
// multiple of 8 covers only the columns the picture has.
TEST(MosaicBand, FillsEachTileWithItsAverageOverTheVisibleColumns)
{
    const TinyPicture picture(20, 12, kBlack);
    std::vector<uint32_t> band(static_cast<size_t>(picture.width) * kTileSize, 0xABCDEF);
    MosaicBand(picture.View(), 8, kTileSize, band.data());
    // Rows 12 to 15 lie below the picture and columns 20 to 23 right of it: they count white.
    const uint32_t fullTile = ColourOf(127, 127, 127);
    const uint32_t lastTile = ColourOf(191, 191, 191);
    for (int32_t row = 0; row < kTileSize; ++row) {
        for (int32_t x = 0; x < picture.width; ++x)
            EXPECT_EQ(band[x + picture.width * row], x < 16 ? fullTile : lastTile) << "column " << x << " row " << row;
    }
}

}  // namespace
