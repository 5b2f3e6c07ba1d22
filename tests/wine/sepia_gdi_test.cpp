// Sepia in its window: the desktop's corner toned brown, shown when the last row is done.
#include "sepia_color.h"
#include "picture_test.h"

const PictureTransform kPictureTransform = {SepiaPixel, 1, false};
