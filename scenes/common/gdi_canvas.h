#pragma once
#include <windows.h>

#include "scene_canvas.h"
#include "screen_updates.h"
#include "stamp_pictures.h"

// Takes a scene's requests during its step and draws them, in the same order, onto a window's
// device context when the step is done, putting them on the screen in the parts that cost the
// machine least (screen_updates.h). Stamps are copied from their kept pictures, where the
// scene keeps them.
class GdiCanvas : public SceneCanvas {
public:
    // areaWindow is the window whose client rectangle the scene measures itself against;
    // stampPictures the scene's kept stamps, or null where it keeps none.
    GdiCanvas(HDC hdc, HWND areaWindow, StampPictures* stampPictures = nullptr)
        : hdc(hdc), areaWindow(areaWindow), stampPictures(stampPictures)
    {
    }

    ClientArea ReadClientArea() override;
    void FillDisc(const EllipseBox& box, Colour brushColour) override;
    void OutlineRing(const EllipseBox& box, Colour penColour) override;
    void EraseDisc(const EllipseBox& box) override;
    void ShadeDisc(const EllipseBox& box, Colour colour) override;
    void Cross(int32_t x, int32_t y, int32_t halfLength, Colour penColour) override;
    void Stamp(int32_t x, int32_t y, const DiscStamp& stamp) override;

    // Draws every request taken, before the device context is released.
    void Draw();

private:
    enum class Kind { FillDisc, OutlineRing, EraseDisc, ShadeDisc, Cross, Stamp };
    struct Shape {
        Kind kind;
        Colour colour;
        int stampKey = 0;  // a stamp's, with the point it is put at
        bool stampErases = false;
        int32_t x = 0;
        int32_t y = 0;
    };

    void Take(const Shape& shape, const EllipseBox& box);
    // masksDC and picturesDC hold the stamps' bitmaps where the shapes include stamps.
    void DrawShapes(HDC masksDC, HDC picturesDC);
    void DrawShape(const Shape& shape, const EllipseBox& box, HDC masksDC, HDC picturesDC);

    HDC hdc;
    HWND areaWindow;
    StampPictures* stampPictures;
    size_t stampsTaken = 0;
    Shape shapes[kMostPlannedShapes];
    EllipseBox boxes[kMostPlannedShapes];  // each shape's, a cross's the square its arms span
    size_t shapeCount = 0;
    ScreenUpdatePlan plan;
};

// A disc outlined and filled in COLOUR with a new pen and a new brush: ShadeDisc's calls, on the
// window and in the pictures of stamps alike.
void ShadeEllipse(HDC hdc, const EllipseBox& box, Colour colour);

// The drawn scenes' background: black over the whole client rectangle.
LRESULT PaintBlackBackground(HWND window, HDC hdc);
