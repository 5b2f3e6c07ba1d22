#pragma once
#include <windows.h>

#include "scene_canvas.h"

// Draws a scene's requests straight onto a window's device context.
class GdiCanvas : public SceneCanvas {
public:
    // areaWindow is the window whose client rectangle the scene measures itself against.
    GdiCanvas(HDC hdc, HWND areaWindow) : hdc(hdc), areaWindow(areaWindow) {}

    ClientArea ReadClientArea() override;
    void FillDisc(const EllipseBox& box, Colour brushColour) override;
    void OutlineRing(const EllipseBox& box, Colour penColour) override;
    void EraseSphere(const EllipseBox& box) override;
    void ShadeDisc(const EllipseBox& box, Colour colour) override;
    void Cross(int32_t x, int32_t y, int32_t halfLength, Colour penColour) override;

private:
    HDC hdc;
    HWND areaWindow;
};

// The drawn scenes' background: black over the whole client rectangle.
LRESULT PaintBlackBackground(HWND window, HDC hdc);
