// Sepia in its window: the desktop's corner toned brown, shown when the last row is done.
#include "sepia_color.h"
#include "transform_test.h"

const TransformUnderTest kTransform = {SepiaPixel, 1, false};
