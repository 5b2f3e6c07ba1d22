// Overflip in its window: the desktop's corner turned upside down, shown when the last row is done.
#include "overflip_pixel.h"
#include "picture_test.h"

const PictureTransform kPictureTransform = {OverflipPixel, 1, false};
