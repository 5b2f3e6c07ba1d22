// Writes the gallery's sample desktop as a wallpaper file.
//   sample_desktop WIDTH HEIGHT FILE.bmp
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bmp_file.h"
#include "sample_desktop.h"

int main(int argc, char** argv)
{
    // Any other argument count leaves both sides at 0, which falls into the usage message; atoi
    // likewise gives 0 for text that is not a number.
    const int width = argc == 4 ? std::atoi(argv[1]) : 0;
    const int height = argc == 4 ? std::atoi(argv[2]) : 0;
    if (width < 1 || height < 1 || width > 8192 || height > 8192) {
        std::fprintf(stderr, "usage: sample_desktop WIDTH HEIGHT FILE.bmp (1 .. 8192 pixels a side)\n");
        return 2;
    }
    const std::vector<uint8_t> bytes = EncodeBmp(DrawSampleDesktop(width, height));
    std::ofstream file(argv[3], std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One check covers both a file that could not be opened and a failed write, since either
    // leaves the stream failed.
    if (!file) {
        std::fprintf(stderr, "sample_desktop: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
