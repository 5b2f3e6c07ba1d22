#include "gdi_canvas.h"

ClientArea GdiCanvas::ReadClientArea()
{
    RECT client;
    GetClientRect(areaWindow, &client);
    return {client.right, client.bottom};
}

void GdiCanvas::FillDisc(const EllipseBox& box, Colour brushColour)
{
    Take(Kind::FillDisc, box, brushColour);
}

void GdiCanvas::OutlineRing(const EllipseBox& box, Colour penColour)
{
    Take(Kind::OutlineRing, box, penColour);
}

void GdiCanvas::EraseDisc(const EllipseBox& box)
{
    Take(Kind::EraseDisc, box, RGB(0, 0, 0));
}

void GdiCanvas::ShadeDisc(const EllipseBox& box, Colour colour)
{
    Take(Kind::ShadeDisc, box, colour);
}

void GdiCanvas::Cross(int32_t x, int32_t y, int32_t halfLength, Colour penColour)
{
    Take(Kind::Cross, DiscAround(x, y, halfLength), penColour);
}

void GdiCanvas::Take(Kind kind, const EllipseBox& box, Colour colour)
{
    // A step that asks for more than a plan holds has its first shapes drawn on the way.
    if (shapeCount == kMostPlannedShapes)
        Draw();
    shapes[shapeCount] = {kind, colour};
    boxes[shapeCount] = box;
    ++shapeCount;
}

void GdiCanvas::Draw()
{
    plan.Make(boxes, shapeCount);
    for (size_t i = 0; i < shapeCount; ++i) {
        DrawShape(shapes[i], boxes[i]);
        if (plan.ShowsAfter(i)) {
            // Wine copies the drawing so far to the screen whenever the program waits for
            // messages; this waits for none.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
        }
    }
    shapeCount = 0;
}

// An ellipse drawn with a 1-pixel pen of PEN_COLOUR around it and BRUSH inside.
static void OutlineEllipse(HDC hdc, const EllipseBox& box, Colour penColour, HBRUSH brush)
{
    HPEN pen = CreatePen(PS_SOLID, 1, penColour);
    HGDIOBJ previousPen = SelectObject(hdc, pen);
    HGDIOBJ previousBrush = SelectObject(hdc, brush);
    Ellipse(hdc, box.left, box.top, box.right, box.bottom);
    SelectObject(hdc, previousPen);
    SelectObject(hdc, previousBrush);
    DeleteObject(pen);
}

void GdiCanvas::DrawShape(const Shape& shape, const EllipseBox& box)
{
    switch (shape.kind) {
    case Kind::FillDisc: {
        HBRUSH brush = CreateSolidBrush(shape.colour);
        HGDIOBJ previousBrush = SelectObject(hdc, brush);
        Ellipse(hdc, box.left, box.top, box.right, box.bottom);
        SelectObject(hdc, previousBrush);
        DeleteObject(brush);
        break;
    }
    case Kind::OutlineRing:
        OutlineEllipse(hdc, box, shape.colour, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
        break;
    case Kind::EraseDisc:
        OutlineEllipse(hdc, box, shape.colour, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        break;
    case Kind::ShadeDisc: {
        HBRUSH brush = CreateSolidBrush(shape.colour);
        OutlineEllipse(hdc, box, shape.colour, brush);
        DeleteObject(brush);
        break;
    }
    case Kind::Cross: {
        // The arms from the square they span; LineTo leaves out its end point, so each arm
        // ends one pixel further out.
        const int32_t x = (box.left + box.right - 1) / 2;
        const int32_t y = (box.top + box.bottom - 1) / 2;
        HPEN pen = CreatePen(PS_SOLID, 1, shape.colour);
        HGDIOBJ previousPen = SelectObject(hdc, pen);
        MoveToEx(hdc, box.left, y, nullptr);
        LineTo(hdc, box.right, y);
        MoveToEx(hdc, x, box.top, nullptr);
        LineTo(hdc, x, box.bottom);
        SelectObject(hdc, previousPen);
        DeleteObject(pen);
        break;
    }
    }
}

LRESULT PaintBlackBackground(HWND window, HDC hdc)
{
    RECT client;
    GetClientRect(window, &client);
    FillRect(hdc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    return 0;
}
