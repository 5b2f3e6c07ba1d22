/*
 * Lays out a Canvas as a 24-bit BMP in one zero-filled buffer. Fields are written at fixed offsets
 * of the 14-byte file header and the 40-byte info header. Then each top-down RGB row of the canvas
 * is copied, as BGR, into its bottom-up slot.
 */
#include "bmp_file.h"

namespace {

void PutLittle(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const Canvas& picture)
{
    const size_t headerSize = 14 + 40;
    // Rounds each row up to a multiple of four bytes: 5 pixels take 15 bytes, stored in a 16-byte
    // row.
    const size_t rowSize = (static_cast<size_t>(picture.Width()) * 3 + 3) / 4 * 4;
    const size_t imageSize = rowSize * picture.Height();
    std::vector<uint8_t> bytes(headerSize + imageSize, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittle(bytes, 2, static_cast<uint32_t>(bytes.size()), 4);
    PutLittle(bytes, 10, headerSize, 4);
    PutLittle(bytes, 14, 40, 4);
    PutLittle(bytes, 18, static_cast<uint32_t>(picture.Width()), 4);
    PutLittle(bytes, 22, static_cast<uint32_t>(picture.Height()), 4);
    PutLittle(bytes, 26, 1, 2);   // one plane
    PutLittle(bytes, 28, 24, 2);  // bits a pixel
    // The compression field at offset 30 keeps the buffer's zero, meaning uncompressed.
    PutLittle(bytes, 34, static_cast<uint32_t>(imageSize), 4);
    PutLittle(bytes, 38, 2835, 4);  // 72 dots an inch, either way
    PutLittle(bytes, 42, 2835, 4);
    const std::vector<uint8_t>& rgb = picture.Bytes();
    for (int y = 0; y < picture.Height(); ++y) {
        // Canvas row 0 lands in the last stored row.
        const size_t row = headerSize + rowSize * (picture.Height() - 1 - y);
        for (int x = 0; x < picture.Width(); ++x) {
            const size_t from = (static_cast<size_t>(y) * picture.Width() + x) * 3;
            bytes[row + x * 3 + 0] = rgb[from + 2];
            bytes[row + x * 3 + 1] = rgb[from + 1];
            bytes[row + x * 3 + 2] = rgb[from + 0];
        }
    }
    return bytes;
}
