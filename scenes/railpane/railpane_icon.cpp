// The picture behind Railpane's icon.
#include "icon_paint.h"

// White discs passing a train window: far ones small and high, near ones large and low.
void DrawRailpaneIcon(IconPixels& pixels)
{
    Fill(pixels, kBlack);
    const int discs[][3] = {{6, 5, 0}, {15, 7, 1}, {25, 6, 0}, {9, 13, 1}, {22, 14, 2}, {13, 23, 4}, {27, 26, 5}};
    for (const auto& d : discs)
        Disc(pixels, d[0], d[1], d[2], kWhite);
    for (int x = 1; x < 7; ++x)  // the big near disc trails a streak of speed
        pixels[23][x] = kGrey;
    for (int i = 0; i < kIconSize; ++i) {
        pixels[0][i] = pixels[kIconSize - 1][i] = kSilver;
        pixels[i][0] = pixels[i][kIconSize - 1] = kSilver;
    }
}
