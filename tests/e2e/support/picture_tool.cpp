// The pictures of the transforms' Wine tests: the desktop each test sets up, and the judgement
// whether the screen shows what a transform makes of it, computed here from the test's own
// desktop with the transforms' pixel functions.
//   picture_tool wallpaper WIDTH HEIGHT FILE.bmp   a desktop with gradients, sharp edges, lone
//                                                  bright pixels and channels near 0, 128, 255
//   picture_tool same A B              exit 0 when the two pictures are equal, pixel for pixel
//   picture_tool expect EFFECT BEFORE AFTER
//                                      exit 0 when AFTER is what EFFECT, a transform whose
//                                      picture is made pixel by pixel (one pass of Blur), makes
//                                      of BEFORE
//   picture_tool scrolled BEFORE AFTER the rows AFTER is BEFORE moved down by, wrapped round;
//                                      exit 1 when it is not BEFORE so moved
//   picture_tool lit BEFORE AFTER      "LEFT TOP WIDTH HEIGHT COUNT" of the pixels AFTER shows
//                                      lit; exit 1 unless each pixel is black or BEFORE's own
//   picture_tool rows FILE             the colour runs of FILE's rows, "RRGGBB:COUNT ..."; exit 1
//                                      unless all its rows are the same
// Pictures are 24-bit BMP files (as written here) or binary PPM files (as `import` writes them).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pixel_view.h"
#include "saver_registry.h"

namespace {

struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;  // COLORREF values, rows from the top

    PixelView View() const { return {pixels.data(), width, height}; }
};

uint32_t Little(const std::vector<uint8_t>& bytes, size_t at, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

bool ReadBmp(const std::vector<uint8_t>& bytes, Picture& picture)
{
    if (bytes.size() < 54 || Little(bytes, 28, 2) != 24 || Little(bytes, 30, 4) != 0)
        return false;
    const uint32_t offset = Little(bytes, 10, 4);
    picture.width = static_cast<int32_t>(Little(bytes, 18, 4));
    const int32_t height = static_cast<int32_t>(Little(bytes, 22, 4));
    picture.height = height < 0 ? -height : height;
    const size_t stride = (static_cast<size_t>(picture.width) * 3 + 3) / 4 * 4;
    if (bytes.size() < offset + stride * picture.height)
        return false;
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    for (int32_t y = 0; y < picture.height; ++y) {
        const size_t row = offset + stride * (height > 0 ? picture.height - 1 - y : y);
        for (int32_t x = 0; x < picture.width; ++x) {
            const uint8_t* p = &bytes[row + 3 * x];
            picture.pixels[x + picture.width * y] = ColourOf(p[2], p[1], p[0]);
        }
    }
    return true;
}

bool ReadPpm(const std::vector<uint8_t>& bytes, Picture& picture)
{
    size_t at = 2;
    int32_t header[3];
    for (int32_t& value : header) {
        while (at < bytes.size() && (std::isspace(bytes[at]) || bytes[at] == '#')) {
            if (bytes[at] == '#')
                while (at < bytes.size() && bytes[at] != '\n')
                    ++at;
            else
                ++at;
        }
        value = 0;
        while (at < bytes.size() && std::isdigit(bytes[at]))
            value = value * 10 + (bytes[at++] - '0');
    }
    ++at;  // the one white-space character before the pixels
    picture.width = header[0];
    picture.height = header[1];
    const size_t count = static_cast<size_t>(picture.width) * picture.height;
    if (header[2] != 255 || bytes.size() < at + 3 * count)
        return false;
    picture.pixels.resize(count);
    for (size_t i = 0; i < count; ++i)
        picture.pixels[i] = ColourOf(bytes[at + 3 * i], bytes[at + 3 * i + 1], bytes[at + 3 * i + 2]);
    return true;
}

Picture Read(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Picture picture;
    bool read = bytes.size() > 2 && ((bytes[0] == 'B' && bytes[1] == 'M' && ReadBmp(bytes, picture)) ||
                                     (bytes[0] == 'P' && bytes[1] == '6' && ReadPpm(bytes, picture)));
    if (!read) {
        std::fprintf(stderr, "picture_tool: cannot read %s\n", path);
        std::exit(2);
    }
    return picture;
}

void Put(std::vector<uint8_t>& out, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

bool WriteBmp(const char* path, const Picture& picture)
{
    const uint32_t stride = (static_cast<uint32_t>(picture.width) * 3 + 3) / 4 * 4;
    const uint32_t imageBytes = stride * picture.height;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put(out, 54 + imageBytes, 4);
    Put(out, 0, 4);
    Put(out, 54, 4);
    Put(out, 40, 4);
    Put(out, picture.width, 4);
    Put(out, picture.height, 4);  // bottom-up
    Put(out, 1, 2);
    Put(out, 24, 2);
    Put(out, 0, 4);
    Put(out, imageBytes, 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    for (int32_t y = picture.height - 1; y >= 0; --y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            const uint32_t pixel = picture.pixels[x + picture.width * y];
            out.push_back(static_cast<uint8_t>(BlueOf(pixel)));
            out.push_back(static_cast<uint8_t>(GreenOf(pixel)));
            out.push_back(static_cast<uint8_t>(RedOf(pixel)));
        }
        out.insert(out.end(), stride - 3 * picture.width, 0);
    }
    FILE* file = std::fopen(path, "wb");
    return file && std::fwrite(out.data(), 1, out.size(), file) == out.size() && std::fclose(file) == 0;
}

// The tests' desktop: a diagonal gradient with, laid over it, patches whose channels sit near
// 0, 128 and 255, a black field with lone bright pixels, a one-pixel checkerboard, and sharp
// edged blocks of full colours.
Picture Wallpaper(int32_t width, int32_t height)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<size_t>(width) * height);
    auto set = [&](int32_t x, int32_t y, uint32_t colour) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            picture.pixels[x + width * y] = colour;
    };
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            set(x, y, ColourOf(x * 255 / (width - 1), y * 255 / (height - 1),
                               255 - (x + y) * 255 / (width + height - 2)));

    static const uint32_t kLevels[] = {0, 1, 2, 126, 127, 128, 129, 130, 253, 254, 255};
    for (int32_t y = height / 8; y < height / 4; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const int32_t patch = x / 7;
            set(x, y, ColourOf(kLevels[patch % 11], kLevels[(patch * 3 + 1) % 11], kLevels[(patch * 7 + 2) % 11]));
        }

    const int32_t fieldLeft = width / 2, fieldTop = height / 2;
    for (int32_t y = fieldTop; y < fieldTop + height / 4; ++y)
        for (int32_t x = fieldLeft; x < fieldLeft + width / 3; ++x)
            set(x, y, 0);
    static const uint32_t kBright[] = {0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, ColourOf(254, 255, 253)};
    int32_t n = 0;
    for (int32_t y = fieldTop + 2; y < fieldTop + height / 4 - 1; y += 5)
        for (int32_t x = fieldLeft + 2; x < fieldLeft + width / 3 - 1; x += 6)
            set(x, y, kBright[n++ % 5]);

    for (int32_t y = height * 5 / 8; y < height * 5 / 8 + height / 5; ++y)
        for (int32_t x = width / 8; x < width / 8 + width / 4; ++x)
            set(x, y, (x + y) % 2 ? 0xFFFFFF : 0);

    static const uint32_t kBlocks[] = {0xFFFFFF, 0xFF0000, 0x00FFFF, ColourOf(128, 128, 128), 0x00FF00};
    for (int32_t b = 0; b < 5; ++b)
        for (int32_t y = height * 3 / 8; y < height * 3 / 8 + height / 10; ++y)
            for (int32_t x = width * b / 5 + 3; x < width * (b + 1) / 5 - 3; ++x)
                set(x, y, kBlocks[b]);
    return picture;
}

// Whether PIXEL is what the effect may show at (x, y) of what it makes of BEFORE.
using Judge = bool (*)(const PixelView& before, int32_t x, int32_t y, uint32_t pixel, uint32_t& expected);

template <PixelFunction Function>
bool Exactly(const PixelView& before, int32_t x, int32_t y, uint32_t pixel, uint32_t& expected)
{
    expected = Function(before, x, y);
    return pixel == expected;
}

uint32_t Unchanged(const PixelView& before, int32_t x, int32_t y)
{
    return before.At(x, y);
}

// Every transform of the list whose picture is made pixel by pixel, by its own pixel function.
Judge JudgeOf(const std::string& effect)
{
#define JUDGE_BY_NAME(Name) \
    if (effect == #Name)    \
        return Exactly<Name##Pixel>;
    SAVER_PICTURES(JUDGE_BY_NAME)
#undef JUDGE_BY_NAME
    return nullptr;
}

// As colours are written on the web and by ImageMagick: red first.
uint32_t RgbOf(uint32_t colour)
{
    return RedOf(colour) << 16 | GreenOf(colour) << 8 | BlueOf(colour);
}

int Expect(Judge judge, const Picture& before, const Picture& after)
{
    if (before.width != after.width || before.height != after.height) {
        std::printf("sizes differ: %dx%d before, %dx%d after\n", before.width, before.height, after.width,
                    after.height);
        return 1;
    }
    int wrong = 0;
    for (int32_t y = 0; y < before.height; ++y)
        for (int32_t x = 0; x < before.width; ++x) {
            const uint32_t pixel = after.pixels[x + after.width * y];
            uint32_t expected = 0;
            if (!judge(before.View(), x, y, pixel, expected) && ++wrong <= 5)
                std::printf("pixel (%d, %d): RGB %06x, expected RGB %06x\n", x, y, RgbOf(pixel), RgbOf(expected));
        }
    if (wrong)
        std::printf("%d of %d pixels differ\n", wrong, before.width * before.height);
    return wrong ? 1 : 0;
}

int Scrolled(const Picture& before, const Picture& after)
{
    if (before.width != after.width || before.height != after.height)
        return 1;
    for (int32_t offset = 0; offset < before.height; ++offset) {
        bool moved = true;
        for (int32_t y = 0; y < before.height && moved; ++y)
            moved = std::memcmp(&before.pixels[static_cast<size_t>(before.width) * y],
                                &after.pixels[static_cast<size_t>(before.width) * ((y + offset) % before.height)],
                                sizeof(uint32_t) * before.width) == 0;
        if (moved) {
            std::printf("%d\n", offset);
            return 0;
        }
    }
    std::printf("not the picture moved down\n");
    return 1;
}

int Lit(const Picture& before, const Picture& after)
{
    if (before.width != after.width || before.height != after.height)
        return 1;
    int32_t left = after.width, top = after.height, right = -1, bottom = -1, count = 0;
    for (int32_t y = 0; y < after.height; ++y)
        for (int32_t x = 0; x < after.width; ++x) {
            const uint32_t pixel = after.pixels[x + after.width * y];
            if (pixel == 0)
                continue;
            if (pixel != before.pixels[x + before.width * y]) {
                std::printf("pixel (%d, %d): RGB %06x, neither black nor the picture's %06x\n", x, y, RgbOf(pixel),
                            RgbOf(before.pixels[x + before.width * y]));
                return 1;
            }
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
            ++count;
        }
    std::printf("%d %d %d %d %d\n", left, top, right - left + 1, bottom - top + 1, count);
    return 0;
}

int Rows(const Picture& picture)
{
    for (int32_t y = 1; y < picture.height; ++y)
        if (std::memcmp(&picture.pixels[0], &picture.pixels[static_cast<size_t>(picture.width) * y],
                        sizeof(uint32_t) * picture.width) != 0) {
            std::printf("row %d differs from row 0\n", y);
            return 1;
        }
    for (int32_t x = 0; x < picture.width;) {
        int32_t run = 1;
        while (x + run < picture.width && picture.pixels[x + run] == picture.pixels[x])
            ++run;
        std::printf("%s%06x:%d", x ? " " : "", RgbOf(picture.pixels[x]), run);
        x += run;
    }
    std::printf("\n");
    return 0;
}

int Usage()
{
    std::fprintf(stderr, "usage: picture_tool wallpaper W H FILE.bmp | same A B | expect EFFECT BEFORE AFTER |"
                         " scrolled BEFORE AFTER | lit BEFORE AFTER | rows FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "wallpaper") == 0) {
        const int32_t width = std::atoi(argv[2]);
        const int32_t height = std::atoi(argv[3]);
        if (width < 2 || height < 2)
            return Usage();
        return WriteBmp(argv[4], Wallpaper(width, height)) ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "same") == 0)
        return Expect(Exactly<Unchanged>, Read(argv[2]), Read(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "scrolled") == 0)
        return Scrolled(Read(argv[2]), Read(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "lit") == 0)
        return Lit(Read(argv[2]), Read(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "rows") == 0)
        return Rows(Read(argv[2]));
    if (argc == 5 && std::strcmp(argv[1], "expect") == 0) {
        Judge judge = JudgeOf(argv[2]);
        if (!judge)
            return Usage();
        return Expect(judge, Read(argv[3]), Read(argv[4]));
    }
    return Usage();
}
