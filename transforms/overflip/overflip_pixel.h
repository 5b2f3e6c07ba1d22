#pragma once
// Overflip's picture: the desktop turned by half a turn, mirrored left to right and top to
// bottom, so that the picture's pixel (x, y) lands at (width - 1 - x, height - 1 - y).
#include <cstdint>

#include "pixel_view.h"

// The turned picture's pixel (x, y).
uint32_t OverflipPixel(const PixelView& picture, int32_t x, int32_t y);
