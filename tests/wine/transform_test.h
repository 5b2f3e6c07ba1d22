#pragma once
// What the tests shared by every desktop transform need to know of the one linked in: each
// transform's test file defines kTransform.
#include <cstdint>

#include "pixel_view.h"

struct TransformUnderTest {
    // What the window shows, pixel by pixel, once the effect has worked through the picture it
    // took: (x, y) of the result from the picture.
    PixelFunction shown;
    // Rows of the result each tick makes: 1, or a row of tiles.
    int32_t rowsPerTick;
    // Whether pictures follow one another without end, each made from the one before; otherwise
    // the first stays and the timer stops.
    bool endless;
};

extern const TransformUnderTest kTransform;
