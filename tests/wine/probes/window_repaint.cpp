// Has the platform repaint a window of another program whole, as when something that lay over
// it goes away, and waits until the window has painted. Prints "painted", or "not painted"
// when its update region is still there after five seconds, or "none" when no such window
// exists. Shows no window of its own, so it does not take the activation.
//   window_repaint CLASS TITLE
#include <windows.h>

#include <cstdio>

static const DWORD kPaintWaitMs = 5000;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_repaint CLASS TITLE\n");
        return 2;
    }
    HWND window = FindWindowA(argv[1], argv[2]);
    if (!window) {
        std::printf("none\n");
        return 1;
    }
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    DWORD start = GetTickCount();
    while (GetUpdateRect(window, nullptr, FALSE)) {
        if (GetTickCount() - start > kPaintWaitMs) {
            std::printf("not painted\n");
            return 1;
        }
        Sleep(10);
    }
    std::printf("painted\n");
    return 0;
}
