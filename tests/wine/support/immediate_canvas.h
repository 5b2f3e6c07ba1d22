/*
 * Draws each scene request at once into one DC. Each draw creates the pen or brush it needs,
 * selects it, draws, selects the previous objects back and deletes what it made.
 */
#pragma once
// A drawn scene's requests drawn the moment each is asked for, each with its own pen and brush
// around it: the calls the scenes' descriptions give, against which the way the savers really
// draw is held. Stamps are drawn disc by disc.
#include <windows.h>

#include "scene_canvas.h"

class ImmediateCanvas : public SceneCanvas {
public:
    ImmediateCanvas(HDC dc, ClientArea area) : dc(dc), area(area) {}

    ClientArea ReadClientArea() override { return area; }

    void FillDisc(const EllipseBox& box, Colour brushColour) override
    {
        HBRUSH brush = CreateSolidBrush(brushColour);
        HGDIOBJ previousBrush = SelectObject(dc, brush);
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
        // The previous brush goes back first, so the new brush is never deleted while still
        // selected.
        SelectObject(dc, previousBrush);
        DeleteObject(brush);
    }

    void OutlineRing(const EllipseBox& box, Colour penColour) override
    {
        HPEN pen = CreatePen(PS_SOLID, 1, penColour);
        HGDIOBJ previousPen = SelectObject(dc, pen);
        // The stock hollow brush leaves the inside untouched, and it is never deleted.
        HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
        SelectObject(dc, previousPen);
        SelectObject(dc, previousBrush);
        DeleteObject(pen);
    }

    void EraseDisc(const EllipseBox& box) override
    {
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        HGDIOBJ previousPen = SelectObject(dc, pen);
        // A black pen and a black brush cover the outline and the inside alike.
        HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
        SelectObject(dc, previousPen);
        SelectObject(dc, previousBrush);
        DeleteObject(pen);
    }

    void ShadeDisc(const EllipseBox& box, Colour colour) override
    {
        HPEN pen = CreatePen(PS_SOLID, 1, colour);
        HBRUSH brush = CreateSolidBrush(colour);
        HGDIOBJ previousPen = SelectObject(dc, pen);
        HGDIOBJ previousBrush = SelectObject(dc, brush);
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
        SelectObject(dc, previousPen);
        SelectObject(dc, previousBrush);
        DeleteObject(brush);
        DeleteObject(pen);
    }

    void Cross(int32_t x, int32_t y, int32_t halfLength, Colour penColour) override
    {
        HPEN pen = CreatePen(PS_SOLID, 1, penColour);
        HGDIOBJ previousPen = SelectObject(dc, pen);
        MoveToEx(dc, x - halfLength, y, nullptr);
        // LineTo stops short of its end point, hence the +1: x = 10 with halfLength = 4 draws
        // columns 6 to 14.
        LineTo(dc, x + halfLength + 1, y);
        MoveToEx(dc, x, y - halfLength, nullptr);
        LineTo(dc, x, y + halfLength + 1);
        SelectObject(dc, previousPen);
        DeleteObject(pen);
    }

private:
    HDC dc;
    ClientArea area;
};

