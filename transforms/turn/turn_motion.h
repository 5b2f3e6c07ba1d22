#pragma once
// Turn's card turn: how wide a black band each side of the picture leaves, which side of the
// card faces the viewer, and how far the next tick goes: slowly while the picture faces the
// viewer, fast while it is edge-on.
#include <cstdint>

struct TurnFrame {
    int32_t inset;  // the width of the black band on each side
    bool mirrored;  // the card's back: the picture mirrored left to right
};

// The frame at TURN_POSITION, 0 .. 2 * width - 1, of a window WIDTH wide.
TurnFrame TurnFrameAt(int32_t turnPosition, int32_t width);

// The position after the tick that showed a frame with INSET: 1 to 19 pixels further, and a
// turn that ends starts again at exactly 0, the full front picture. A window without columns
// stays at 0.
int32_t NextTurnPosition(int32_t turnPosition, int32_t inset, int32_t width);
