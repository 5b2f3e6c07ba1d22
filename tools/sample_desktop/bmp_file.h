#pragma once
// A picture as a 24-bit BMP file, the kind a desktop wallpaper is: rows from the bottom, blue
// before green before red, each row padded to a multiple of four bytes.
#include <cstdint>
#include <vector>

#include "canvas.h"

std::vector<uint8_t> EncodeBmp(const Canvas& picture);
