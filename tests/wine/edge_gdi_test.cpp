// Edge in its window: the desktop's corner drawn in eight colours, shown when the last row is done.
#include "edge_pixel.h"
#include "picture_test.h"

const PictureTransform kPictureTransform = {EdgePixel, 1, false};
