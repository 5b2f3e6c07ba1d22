#pragma once
// What the tests shared by the transforms that make whole pictures from the desktop, a band of
// rows per tick, need to know of the one linked in: each such transform's test file defines
// kPictureTransform.
#include <cstdint>

#include "pixel_view.h"

struct PictureTransform {
    // What the window shows, pixel by pixel, once the effect has worked through the picture it
    // took: (x, y) of the result from the picture.
    PixelFunction shown;
    // Rows of the result each tick makes: 1, or a row of tiles.
    int32_t rowsPerTick;
    // Whether pictures follow one another without end, each made from the one before; otherwise
    // the first stays and the timer stops.
    bool endless;
};

extern const PictureTransform kPictureTransform;
