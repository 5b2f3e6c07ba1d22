#pragma once
// What a drawn scene's step asks of the screen. The scenes' logic speaks only to this, so it
// runs without a screen; the saver's side turns each request into the GDI calls of the effect.
#include <cstdint>

// A COLORREF: red in bits 0..7, green 8..15, blue 16..23.
using Colour = uint32_t;

constexpr Colour Rgb(uint32_t red, uint32_t green, uint32_t blue)
{
    return red | green << 8 | blue << 16;
}

// An Ellipse bounding box in client pixels: right and bottom lie outside the shape.
struct EllipseBox {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

inline bool operator==(const EllipseBox& a, const EllipseBox& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The (2 * radius + 1) pixels square around a centre.
constexpr EllipseBox DiscAround(int32_t x, int32_t y, int32_t radius)
{
    return {x - radius, y - radius, x + radius + 1, y + radius + 1};
}

// Discs a scene puts on the screen again and again, always the same around the point it puts
// them at: each disc drawn over the ones before it as ShadeDisc draws one, or all of them as
// EraseDisc does. The pixels do not depend on where the stamp goes, so a canvas may draw a
// stamp once and copy it from then on.
constexpr int kMostStampDiscs = 16;

struct DiscStamp {
    int key;      // one for each different stamp of the scene, from 0
    bool erases;  // EraseDisc's discs, in black; otherwise ShadeDisc's, each in its colour
    int discCount;
    EllipseBox discs[kMostStampDiscs];  // relative to the point the stamp is put at
    Colour colours[kMostStampDiscs];
};

inline EllipseBox Moved(const EllipseBox& box, int32_t x, int32_t y)
{
    return {box.left + x, box.top + y, box.right + x, box.bottom + y};
}

struct ClientArea {
    int32_t right;
    int32_t bottom;
};

class SceneCanvas {
public:
    // The saver window's client rectangle, read afresh each time it is asked for.
    virtual ClientArea ReadClientArea() = 0;
    // A disc filled with a new solid brush, outlined by the device context's own pen.
    virtual void FillDisc(const EllipseBox& box, Colour brushColour) = 0;
    // A 1-pixel circle in a new pen's colour, nothing filled.
    virtual void OutlineRing(const EllipseBox& box, Colour penColour) = 0;
    // A disc outlined by a new black pen and filled with the stock black brush: what was drawn
    // there is gone.
    virtual void EraseDisc(const EllipseBox& box) = 0;
    // A disc outlined and filled in one colour, with a new pen and a new brush.
    virtual void ShadeDisc(const EllipseBox& box, Colour colour) = 0;
    // A cross of 1-pixel lines in a new pen's colour: the horizontal arm from x - halfLength
    // to x + halfLength, then the vertical one, each 2 * halfLength + 1 pixels long.
    virtual void Cross(int32_t x, int32_t y, int32_t halfLength, Colour penColour) = 0;
    // The discs of STAMP around (x, y), in order. A canvas that keeps no pictures draws them.
    virtual void Stamp(int32_t x, int32_t y, const DiscStamp& stamp)
    {
        for (int i = 0; i < stamp.discCount; ++i) {
            const EllipseBox box = Moved(stamp.discs[i], x, y);
            if (stamp.erases)
                EraseDisc(box);
            else
                ShadeDisc(box, stamp.colours[i]);
        }
    }

protected:
    // Canvases live on the stack of whoever draws; none is deleted through this interface.
    ~SceneCanvas() = default;
};
