#pragma once
#include <windows.h>

#include "scene_canvas.h"
#include "screen_updates.h"

// Takes a scene's requests during its step and draws them, in the same order, onto a window's
// device context when the step is done, putting them on the screen in the parts that cost the
// machine least (screen_updates.h).
class GdiCanvas : public SceneCanvas {
public:
    // areaWindow is the window whose client rectangle the scene measures itself against.
    GdiCanvas(HDC hdc, HWND areaWindow) : hdc(hdc), areaWindow(areaWindow) {}

    ClientArea ReadClientArea() override;
    void FillDisc(const EllipseBox& box, Colour brushColour) override;
    void OutlineRing(const EllipseBox& box, Colour penColour) override;
    void EraseDisc(const EllipseBox& box) override;
    void ShadeDisc(const EllipseBox& box, Colour colour) override;
    void Cross(int32_t x, int32_t y, int32_t halfLength, Colour penColour) override;

    // Draws every request taken, before the device context is released.
    void Draw();

private:
    enum class Kind { FillDisc, OutlineRing, EraseDisc, ShadeDisc, Cross };
    struct Shape {
        Kind kind;
        Colour colour;
    };

    void Take(Kind kind, const EllipseBox& box, Colour colour);
    void DrawShape(const Shape& shape, const EllipseBox& box);

    HDC hdc;
    HWND areaWindow;
    Shape shapes[kMostPlannedShapes];
    EllipseBox boxes[kMostPlannedShapes];  // each shape's, a cross's the square its arms span
    size_t shapeCount = 0;
    ScreenUpdatePlan plan;
};

// The drawn scenes' background: black over the whole client rectangle.
LRESULT PaintBlackBackground(HWND window, HDC hdc);
