// Blur in its window: pass after pass of the kernel over the desktop's corner, each shown when
// its last row is done.
#include "blur_kernel.h"
#include "picture_test.h"

const PictureTransform kPictureTransform = {BlurPixel, 1, true};
