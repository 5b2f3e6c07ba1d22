// Emboss in its window: the desktop's corner pressed into grey, shown when the last row is done.
#include "emboss_pixel.h"
#include "transform_test.h"

const TransformUnderTest kTransform = {EmbossPixel, 1, false};
