// Overflip in its window: the desktop's corner turned upside down, shown when the last row is done.
#include "overflip_pixel.h"
#include "transform_test.h"

const TransformUnderTest kTransform = {OverflipPixel, 1, false};
