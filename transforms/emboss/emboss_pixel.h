#pragma once
// Emboss's grey relief: a middle grey, darker where a pixel is brighter than the mean of its
// left and upper neighbours, lighter where it is darker.
#include <cstdint>

#include "pixel_view.h"

// The grey of a pixel from its own colour and those of its left and upper neighbours.
uint32_t EmbossColor(uint32_t centre, uint32_t left, uint32_t up);

// The embossed pixel (x, y) of the picture; the neighbours wrap around its edges.
uint32_t EmbossPixel(const PixelView& picture, int32_t x, int32_t y);
