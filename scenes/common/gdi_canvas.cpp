#include "gdi_canvas.h"

ClientArea GdiCanvas::ReadClientArea()
{
    RECT client;
    GetClientRect(areaWindow, &client);
    return {client.right, client.bottom};
}

void GdiCanvas::FillDisc(const EllipseBox& box, Colour brushColour)
{
    HBRUSH brush = CreateSolidBrush(brushColour);
    HGDIOBJ previousBrush = SelectObject(hdc, brush);
    Ellipse(hdc, box.left, box.top, box.right, box.bottom);
    SelectObject(hdc, previousBrush);
    DeleteObject(brush);
}

void GdiCanvas::OutlineRing(const EllipseBox& box, Colour penColour)
{
    HPEN pen = CreatePen(PS_SOLID, 1, penColour);
    HGDIOBJ previousPen = SelectObject(hdc, pen);
    HGDIOBJ previousBrush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    Ellipse(hdc, box.left, box.top, box.right, box.bottom);
    SelectObject(hdc, previousPen);
    SelectObject(hdc, previousBrush);
    DeleteObject(pen);
}

void GdiCanvas::EraseSphere(const EllipseBox& box)
{
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ previousPen = SelectObject(hdc, pen);
    HGDIOBJ previousBrush = SelectObject(hdc, GetStockObject(BLACK_BRUSH));
    Ellipse(hdc, box.left, box.top, box.right, box.bottom);
    SelectObject(hdc, previousPen);
    SelectObject(hdc, previousBrush);
    DeleteObject(pen);
}

void GdiCanvas::ShadeDisc(const EllipseBox& box, Colour colour)
{
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ previousPen = SelectObject(hdc, pen);
    HGDIOBJ previousBrush = SelectObject(hdc, brush);
    Ellipse(hdc, box.left, box.top, box.right, box.bottom);
    SelectObject(hdc, previousPen);
    SelectObject(hdc, previousBrush);
    DeleteObject(brush);
    DeleteObject(pen);
}

void GdiCanvas::Cross(int32_t x, int32_t y, int32_t halfLength, Colour penColour)
{
    HPEN pen = CreatePen(PS_SOLID, 1, penColour);
    HGDIOBJ previousPen = SelectObject(hdc, pen);
    // LineTo leaves out its end point, so each arm ends one pixel further out.
    MoveToEx(hdc, x - halfLength, y, nullptr);
    LineTo(hdc, x + halfLength + 1, y);
    MoveToEx(hdc, x, y - halfLength, nullptr);
    LineTo(hdc, x, y + halfLength + 1);
    SelectObject(hdc, previousPen);
    DeleteObject(pen);
}

LRESULT PaintBlackBackground(HWND window, HDC hdc)
{
    RECT client;
    GetClientRect(window, &client);
    FillRect(hdc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    return 0;
}
