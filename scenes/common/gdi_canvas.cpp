#include "gdi_canvas.h"

ClientArea GdiCanvas::ReadClientArea()
{
    RECT client;
    GetClientRect(areaWindow, &client);
    return {client.right, client.bottom};
}

void GdiCanvas::FillDisc(const EllipseBox& box, Colour brushColour)
{
    Take({Kind::FillDisc, brushColour}, box);
}

void GdiCanvas::OutlineRing(const EllipseBox& box, Colour penColour)
{
    Take({Kind::OutlineRing, penColour}, box);
}

void GdiCanvas::EraseDisc(const EllipseBox& box)
{
    Take({Kind::EraseDisc, RGB(0, 0, 0)}, box);
}

void GdiCanvas::ShadeDisc(const EllipseBox& box, Colour colour)
{
    Take({Kind::ShadeDisc, colour}, box);
}

void GdiCanvas::Cross(int32_t x, int32_t y, int32_t halfLength, Colour penColour)
{
    Take({Kind::Cross, penColour}, DiscAround(x, y, halfLength));
}

void GdiCanvas::Stamp(int32_t x, int32_t y, const DiscStamp& stamp)
{
    if (!stampPictures || !stampPictures->Ready(hdc, stamp)) {
        SceneCanvas::Stamp(x, y, stamp);
        return;
    }
    // Only the square around the discs is copied: the rest of the cell is the mask's "leave
    // alone" and the picture's black.
    EllipseBox area = stamp.discs[0];
    for (int i = 1; i < stamp.discCount; ++i) {
        const EllipseBox& disc = stamp.discs[i];
        area = {disc.left < area.left ? disc.left : area.left, disc.top < area.top ? disc.top : area.top,
                disc.right > area.right ? disc.right : area.right,
                disc.bottom > area.bottom ? disc.bottom : area.bottom};
    }
    Take({Kind::Stamp, RGB(0, 0, 0), stamp.key, stamp.erases, x, y}, Moved(area, x, y));
    ++stampsTaken;
}

void GdiCanvas::Take(const Shape& shape, const EllipseBox& box)
{
    // A step that asks for more than a plan holds has its first shapes drawn on the way.
    if (shapeCount == kMostPlannedShapes)
        Draw();
    shapes[shapeCount] = shape;
    boxes[shapeCount] = box;
    ++shapeCount;
}

void GdiCanvas::Draw()
{
    plan.Make(boxes, shapeCount);
    if (stampsTaken == 0) {
        DrawShapes(nullptr, nullptr);
    } else {
        // The stamps' bitmaps stay selected while the shapes are drawn. The one-bit masks take
        // the window's text colour for their 0 bits and its background colour for their 1s.
        HDC masksDC = CreateCompatibleDC(hdc);
        HDC picturesDC = CreateCompatibleDC(hdc);
        HGDIOBJ previousMasks = SelectObject(masksDC, stampPictures->Masks());
        HGDIOBJ previousPictures = SelectObject(picturesDC, stampPictures->Pictures());
        COLORREF previousText = SetTextColor(hdc, RGB(0, 0, 0));
        COLORREF previousBackground = SetBkColor(hdc, RGB(255, 255, 255));
        DrawShapes(masksDC, picturesDC);
        SetBkColor(hdc, previousBackground);
        SetTextColor(hdc, previousText);
        SelectObject(picturesDC, previousPictures);
        SelectObject(masksDC, previousMasks);
        DeleteDC(picturesDC);
        DeleteDC(masksDC);
    }
    shapeCount = 0;
    stampsTaken = 0;
}

void GdiCanvas::DrawShapes(HDC masksDC, HDC picturesDC)
{
    for (size_t i = 0; i < shapeCount; ++i) {
        DrawShape(shapes[i], boxes[i], masksDC, picturesDC);
        if (plan.ShowsAfter(i)) {
            // Wine copies the drawing so far to the screen whenever the program waits for
            // messages; this waits for none.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
        }
    }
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

void ShadeEllipse(HDC hdc, const EllipseBox& box, Colour colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    OutlineEllipse(hdc, box, colour, brush);
    DeleteObject(brush);
}

void GdiCanvas::DrawShape(const Shape& shape, const EllipseBox& box, HDC masksDC, HDC picturesDC)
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
    case Kind::ShadeDisc:
        ShadeEllipse(hdc, box, shape.colour);
        break;
    case Kind::Stamp:
        stampPictures->Put(hdc, masksDC, picturesDC, shape.stampKey, shape.stampErases, box, shape.x, shape.y);
        break;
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
