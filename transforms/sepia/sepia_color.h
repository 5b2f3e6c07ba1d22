#pragma once
// Sepia's tone: a warm brown monochrome whose red channel carries the brightness.
#include <cstdint>

#include "pixel_view.h"

// The toned colour of COLOR: red 51..242 from the channel sum, green half of it, blue a quarter.
uint32_t SepiaColor(uint32_t color);

// The toned pixel (x, y) of the picture.
uint32_t SepiaPixel(const PixelView& picture, int32_t x, int32_t y);
