/*
 * Averages each 8 x 8 tile of the picture and writes that average over the tile's columns in a
 * band of rows, one tile at a time from the left.
 */
#include "mosaic_tiles.h"

static const uint32_t kInvalidColour = 0xFFFFFFFF;

uint32_t TileAverage(const PixelView& picture, const Tile& tile)
{
    // In MosaicBand every tile is kTileSize square, so count is 64 even where the tile reaches
    // past the picture.
    const int32_t count = (tile.bottom - tile.top) * (tile.right - tile.left);
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    for (int32_t y = tile.top; y < tile.bottom; ++y) {
        for (int32_t x = tile.left; x < tile.right; ++x) {
            const uint32_t pixel = picture.Inside(x, y) ? picture.At(x, y) : kInvalidColour;
            red += RedOf(pixel);
            green += GreenOf(pixel);
            blue += BlueOf(pixel);
        }
    }
    return ColourOf(red / count, green / count, blue / count);
}

void MosaicBand(const PixelView& picture, int32_t top, int32_t rows, uint32_t* band)
{
    for (int32_t left = 0; left < picture.width; left += kTileSize) {
        const uint32_t colour = TileAverage(picture, {left, top, left + kTileSize, top + kTileSize});
        // The last tile stops at the picture's width: with a width of 20 it fills columns 16 to 19
        // only.
        const int32_t right = left + kTileSize < picture.width ? left + kTileSize : picture.width;
        for (int32_t row = 0; row < rows; ++row) {
            for (int32_t x = left; x < right; ++x)
                band[x + picture.width * row] = colour;
        }
    }
}
