// Prints where the platform believes the mouse pointer is, as "X Y". Under Wine a new
// desktop learns the pointer's place only from motion that follows the first program with
// a window; making a (never shown) window here gets it listening, so a test can move the
// pointer and then check that the platform saw the move before a saver takes its reference.
#include <windows.h>

#include <cstdio>

int main()
{
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    POINT pointer;
    GetCursorPos(&pointer);
    std::printf("%ld %ld\n", pointer.x, pointer.y);
    if (window)
        DestroyWindow(window);
    return 0;
}
