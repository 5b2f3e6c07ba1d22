#pragma once
// What the savers' icon pictures are painted with, each in its saver's folder (NAME_icon.cpp,
// defining DrawNAMEIcon).
#include "icon_art.h"

void Fill(IconPixels& pixels, uint8_t colour);
// A filled disc: the pixels no further than RADIUS from the centre.
void Disc(IconPixels& pixels, int cx, int cy, int radius, uint8_t colour);
// The rectangle from (left, top) to (right, bottom), both included, clipped to the icon.
void Box(IconPixels& pixels, int left, int top, int right, int bottom, uint8_t colour);
