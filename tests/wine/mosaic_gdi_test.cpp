// Mosaic in its window: the desktop's corner in 8 x 8 tiles, a row of tiles per tick, shown
// when the last row of tiles is done.
#include "mosaic_tiles.h"
#include "picture_test.h"

const PictureTransform kPictureTransform = {MosaicPixel, kTileSize, false};
