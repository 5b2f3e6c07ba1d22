#pragma once
// Mosaic's picture: 8 x 8 tiles, each the average colour of the pixels it covers.
#include <cstdint>

#include "pixel_view.h"

constexpr int32_t kTileSize = 8;

// Client pixels, right and bottom exclusive.
struct Tile {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// The mean of each channel over the tile, truncated. A pixel outside the picture reads as
// CLR_INVALID, so it counts as 255 in every channel.
uint32_t TileAverage(const PixelView& picture, const Tile& tile);

// The colour Mosaic gives pixel (x, y): the average of the tile it lies in.
inline uint32_t MosaicPixel(const PixelView& picture, int32_t x, int32_t y)
{
    const int32_t left = x / kTileSize * kTileSize;
    const int32_t top = y / kTileSize * kTileSize;
    return TileAverage(picture, {left, top, left + kTileSize, top + kTileSize});
}

// Fills BAND, ROWS x picture.width values, with the tiles of the band whose top row is TOP:
// each tile's average over its columns, as far as the picture reaches.
void MosaicBand(const PixelView& picture, int32_t top, int32_t rows, uint32_t* band);
