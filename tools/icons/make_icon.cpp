// Writes the savers' icons: one 32 x 32 image in the 16 standard colours, opaque.
//   make_icon NAME FILE.ico
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "icon_art.h"

// Little-endian, as every field of the icon format is stored; only the low 16 bits of value are
// kept.
static void Put16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

static void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The whole .ico is a 6-byte directory, one 16-byte entry, a 40-byte bitmap header, a 16-colour
// palette of 4 bytes each, then the 4-bit colour pixels and the 1-bit mask. For 32 × 32 that is
// 512 and 128 bytes, so 744 image bytes in all.
static std::vector<uint8_t> EncodeIcon(const IconPixels& pixels)
{
    const uint32_t xorBytes = kIconSize * kIconSize / 2;
    const uint32_t andBytes = kIconSize * kIconSize / 8;
    const uint32_t imageBytes = 40 + 16 * 4 + xorBytes + andBytes;

    std::vector<uint8_t> out;
    Put16(out, 0);  // icon directory: reserved, type 1 (icon), one image
    Put16(out, 1);
    Put16(out, 1);
    out.push_back(kIconSize);  // directory entry
    out.push_back(kIconSize);
    // Sixteen colours and a reserved zero byte, then one plane and 4 bits a pixel.
    out.push_back(16);
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, imageBytes);
    // The image starts right after the directory and its single entry.
    Put32(out, 6 + 16);

    Put32(out, 40);  // the image's header; its height counts the colour and the mask rows
    Put32(out, kIconSize);
    Put32(out, kIconSize * 2);
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 0);
    Put32(out, xorBytes + andBytes);
    // Resolution, colours used and important colours are all left at zero.
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    for (const IconColour& c : kIconPalette) {
        // Each palette entry is stored blue, green, red, then a zero byte.
        out.push_back(c.blue);
        out.push_back(c.green);
        out.push_back(c.red);
        out.push_back(0);
    }
    for (int row = kIconSize - 1; row >= 0; --row)  // bottom-up
        for (int column = 0; column < kIconSize; column += 2)
            out.push_back(static_cast<uint8_t>(pixels[row][column] << 4 | pixels[row][column + 1]));
    out.insert(out.end(), andBytes, 0);  // an empty mask: every pixel opaque
    return out;
}

int main(int argc, char** argv)
{
    // Exit code 2 means bad usage or an unknown name; 1 means the file could not be opened, fully
    // written or closed.
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon NAME FILE.ico\n");
        return 2;
    }
    IconPixels pixels;
    if (!DrawIcon(argv[1], pixels)) {
        std::fprintf(stderr, "make_icon: no picture for '%s'\n", argv[1]);
        return 2;
    }
    std::vector<uint8_t> data = EncodeIcon(pixels);
    FILE* file = std::fopen(argv[2], "wb");
    if (!file || std::fwrite(data.data(), 1, data.size(), file) != data.size() || std::fclose(file) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
