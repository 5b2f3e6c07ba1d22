#pragma once
// Blur's kernel: a pixel becomes half itself, a fifth of its left neighbour and a tenth of each
// of the other three; the picture wraps around like a torus.
#include <cstdint>

#include "pixel_view.h"

// The blurred colour of a pixel from its own and its four neighbours' colours.
uint32_t BlurColor(uint32_t centre, uint32_t left, uint32_t right, uint32_t up, uint32_t down);

// The pixel (x, y) after one pass over the picture.
uint32_t BlurPixel(const PixelView& picture, int32_t x, int32_t y);
