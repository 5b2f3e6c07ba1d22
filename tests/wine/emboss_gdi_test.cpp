// Emboss in its window: the desktop's corner pressed into grey, shown when the last row is done.
#include "emboss_pixel.h"
#include "picture_test.h"

const PictureTransform kPictureTransform = {EmbossPixel, 1, false};
