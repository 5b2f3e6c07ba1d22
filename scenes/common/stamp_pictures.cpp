#include "stamp_pictures.h"

#include "gdi_canvas.h"

// The cells one under another, so that a cell's rows lie together in memory: a copy reads a
// few pages, not one for every row as cells side by side would have it. After the 25 ms
// between two ticks each page is a fresh touch, and on a virtual machine a dear one.
int32_t StampPictures::CellTop(int key) const
{
    return key * (2 * reach + 1);
}

bool StampPictures::MakeBitmaps(HDC hdc)
{
    const int32_t side = 2 * reach + 1;
    masks = CreateBitmap(side, stamps * side, 1, 1, nullptr);
    // The pictures keep every colour whole, at 32 bits a pixel, so that a copy to a screen of
    // fewer bits turns each into the screen's pixel as drawing there would. A bitmap made for
    // the screen need not have the window's format: under Wine a 16-bit one is 5-5-5 where the
    // window is 5-6-5.
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = side;
    format.bmiHeader.biHeight = stamps * side;  // bottom-up: a cell's rows lie together either way
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    pictures = CreateDIBSection(hdc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (masks && pictures)
        return true;
    Free();
    return false;
}

bool StampPictures::Ready(HDC hdc, const DiscStamp& stamp)
{
    if (stamp.key < 0 || stamp.key >= stamps || stamp.key >= kMostStamps)
        return false;
    if (made[stamp.key])
        return true;
    for (int i = 0; i < stamp.discCount; ++i) {
        const EllipseBox& disc = stamp.discs[i];
        if (disc.left < -reach || disc.top < -reach || disc.right > reach + 1 || disc.bottom > reach + 1)
            return false;
    }
    if (GetDeviceCaps(hdc, BITSPIXEL) * GetDeviceCaps(hdc, PLANES) <= 8)
        return false;
    if (!pictures && !MakeBitmaps(hdc))
        return false;
    Make(hdc, stamp);
    made[stamp.key] = true;
    return true;
}

// The discs with the calls that draw them on the window, in the stamp's cell of the pictures,
// and the pixels they cover in its cell of the masks.
void StampPictures::Make(HDC hdc, const DiscStamp& stamp)
{
    const int32_t side = 2 * reach + 1;
    const int32_t top = CellTop(stamp.key);
    const RECT cell = {0, top, side, top + side};
    const int32_t x = reach;
    const int32_t y = top + reach;

    HDC masksDC = CreateCompatibleDC(hdc);
    HDC picturesDC = CreateCompatibleDC(hdc);
    HGDIOBJ previousMasks = SelectObject(masksDC, masks);
    HGDIOBJ previousPictures = SelectObject(picturesDC, pictures);
    FillRect(masksDC, &cell, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FillRect(picturesDC, &cell, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));

    HPEN coverPen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ previousCoverPen = SelectObject(masksDC, coverPen);
    HGDIOBJ previousCoverBrush = SelectObject(masksDC, GetStockObject(BLACK_BRUSH));
    for (int i = 0; i < stamp.discCount; ++i) {
        const EllipseBox box = Moved(stamp.discs[i], x, y);
        Ellipse(masksDC, box.left, box.top, box.right, box.bottom);
        if (!stamp.erases)
            ShadeEllipse(picturesDC, box, stamp.colours[i]);
    }
    SelectObject(masksDC, previousCoverPen);
    SelectObject(masksDC, previousCoverBrush);
    DeleteObject(coverPen);

    SelectObject(picturesDC, previousPictures);
    SelectObject(masksDC, previousMasks);
    DeleteDC(picturesDC);
    DeleteDC(masksDC);
}

void StampPictures::Put(HDC hdc, HDC masksDC, HDC picturesDC, int key, bool erases, const EllipseBox& box,
                        int32_t x, int32_t y) const
{
    const int32_t sourceLeft = reach + box.left - x;
    const int32_t sourceTop = CellTop(key) + reach + box.top - y;
    const int32_t width = box.right - box.left;
    const int32_t height = box.bottom - box.top;
    BitBlt(hdc, box.left, box.top, width, height, masksDC, sourceLeft, sourceTop, SRCAND);
    if (!erases)
        BitBlt(hdc, box.left, box.top, width, height, picturesDC, sourceLeft, sourceTop, SRCPAINT);
}

void StampPictures::Free()
{
    if (pictures)
        DeleteObject(pictures);
    if (masks)
        DeleteObject(masks);
    pictures = masks = nullptr;
    for (bool& pictureMade : made)
        pictureMade = false;
}
