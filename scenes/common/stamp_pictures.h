#pragma once
// The pictures of the stamps a scene puts on the screen (scene_canvas.h), each made the first
// time it is put and kept until the window goes. A stamp's picture is its discs drawn on black
// in true colour, and its mask a one-bit picture of the pixels they cover (0) among
// those they leave alone (1); putting it is two copies: the mask ANDed onto the screen clears
// the pixels the discs cover, and the picture ORed onto it fills them, every other pixel as it
// was. Each lives in a cell of one of two bitmaps, so that the pictures cost two objects in
// all however many there are.
#include <windows.h>

#include "scene_canvas.h"

constexpr int kMostStamps = 256;

class StampPictures {
public:
    // STAMPS keys at most, each of whose stamps has its discs within REACH pixels of the point.
    constexpr StampPictures(int stamps, int32_t reach) : stamps(stamps), reach(reach) {}
    // Room for no stamp: what a pane's pictures are until its scene starts.
    constexpr StampPictures() : StampPictures(0, 0) {}

    // Whether STAMP's picture is there to put, made now for HDC's screen if it was not (a key
    // stands for the same discs every time). False for a stamp beyond the keys or the reach, where there is no memory for the pictures, and
    // on a screen of 256 colours or fewer, where the platform dithers a brush in a pattern that
    // follows the place on the screen: a copy would not show what drawing there shows.
    bool Ready(HDC hdc, const DiscStamp& stamp);
    // Puts the picture of the ready stamp KEY, drawn around (x, y), into HDC within BOX, given
    // memory DCs with the masks and the pictures selected into them; HDC's text colour must be
    // black and its background colour white, which the one-bit mask takes its two colours from.
    // An erase's picture is all black: its mask is all it takes.
    void Put(HDC hdc, HDC masksDC, HDC picturesDC, int key, bool erases, const EllipseBox& box, int32_t x,
             int32_t y) const;

    HBITMAP Masks() const { return masks; }
    HBITMAP Pictures() const { return pictures; }

    // Gives every picture back; each is made again when it is next put.
    void Free();

private:
    int32_t CellTop(int key) const;
    bool MakeBitmaps(HDC hdc);
    void Make(HDC hdc, const DiscStamp& stamp);

    int stamps;
    int32_t reach;
    HBITMAP masks = nullptr;
    HBITMAP pictures = nullptr;
    bool made[kMostStamps] = {};
};
