// Mosaic in its window: the desktop's corner in 8 x 8 tiles, a row of tiles per tick, shown
// when the last row of tiles is done.
#include "mosaic_tiles.h"
#include "picture_test.h"

namespace {

uint32_t TileOf(const PixelView& picture, int32_t x, int32_t y)
{
    const int32_t left = x / kTileSize * kTileSize;
    const int32_t top = y / kTileSize * kTileSize;
    return TileAverage(picture, {left, top, left + kTileSize, top + kTileSize});
}

}  // namespace

const PictureTransform kPictureTransform = {TileOf, kTileSize, false};
