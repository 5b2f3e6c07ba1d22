// Edge in its window: the desktop's corner drawn in eight colours, shown when the last row is done.
#include "edge_pixel.h"
#include "transform_test.h"

const TransformUnderTest kTransform = {EdgePixel, 1, false};
