// Tells a test what the platform knows about a window, as one line:
//   found LEFT TOP RIGHT BOTTOM STYLE EXSTYLE FOREGROUND SCREEN-WIDTH SCREEN-HEIGHT
// or "none". Shows no window of its own, so it does not take the activation.
//   window_probe CLASS TITLE
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_probe CLASS TITLE\n");
        return 2;
    }
    HWND window = FindWindowA(argv[1], argv[2]);
    if (!window) {
        std::printf("none\n");
        return 1;
    }
    RECT place;
    GetWindowRect(window, &place);
    std::printf("found %ld %ld %ld %ld 0x%08lx 0x%08lx %d %d %d\n", place.left, place.top, place.right, place.bottom,
                static_cast<unsigned long>(GetWindowLongA(window, GWL_STYLE)),
                static_cast<unsigned long>(GetWindowLongA(window, GWL_EXSTYLE)), GetForegroundWindow() == window,
                GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    return 0;
}
