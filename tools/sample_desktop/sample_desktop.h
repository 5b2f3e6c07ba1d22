#pragma once
// The desktop the gallery shows every saver on: a sunset landscape with soft photographic
// gradients, desktop icons, a text window, a photo viewer with colour swatches and a taskbar,
// laid out for 320x240 and stretched to any size. The same size always gives the same picture.
#include "canvas.h"

Canvas DrawSampleDesktop(int width, int height);
