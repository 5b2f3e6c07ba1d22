// Posts messages to a window from outside its process, as another program or the system
// would: COUNT rounds, GAP-MS apart, each posting every MESSAGE with its WPARAM (lParam 0),
// to the window found by CLASS and TITLE. Prints "posted N" with the number of posts the
// platform took. Shows no window of its own, so it does not take the activation.
//   message_poster CLASS TITLE COUNT GAP-MS MESSAGE WPARAM [MESSAGE WPARAM...]
// Numbers are decimal or 0x... hexadecimal.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

static unsigned long Number(const char* text)
{
    return std::strtoul(text, nullptr, 0);
}

int main(int argc, char** argv)
{
    if (argc < 7 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: message_poster CLASS TITLE COUNT GAP-MS MESSAGE WPARAM [MESSAGE WPARAM...]\n");
        return 2;
    }
    HWND window = FindWindowA(argv[1], argv[2]);
    if (!window) {
        std::printf("none\n");
        return 1;
    }
    unsigned long rounds = Number(argv[3]);
    DWORD gap = Number(argv[4]);
    unsigned long posted = 0;
    for (unsigned long round = 0; round < rounds; ++round) {
        for (int i = 5; i < argc; i += 2)
            if (PostMessageA(window, Number(argv[i]), Number(argv[i + 1]), 0))
                ++posted;
        if (gap)
            Sleep(gap);
    }
    std::printf("posted %lu\n", posted);
    return 0;
}
