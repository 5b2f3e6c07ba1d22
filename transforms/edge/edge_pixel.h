#pragma once
// Edge's line drawing: each channel full where it differs enough from the mean of the pixel's
// left and upper neighbours, off elsewhere; eight colours on black.
#include <cstdint>

#include "pixel_view.h"

// The edge colour of a pixel from its own colour and those of its left and upper neighbours.
uint32_t EdgeColor(uint32_t centre, uint32_t left, uint32_t up);

// The edge pixel (x, y) of the picture; the neighbours wrap around its edges.
uint32_t EdgePixel(const PixelView& picture, int32_t x, int32_t y);
