// Shows a window of one colour, RRGGBB, at LEFT TOP of WIDTH x HEIGHT on the user's desktop,
// as an open window the user works in, and stays until it is ended.
//   colour_window RRGGBB LEFT TOP WIDTH HEIGHT
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: colour_window RRGGBB LEFT TOP WIDTH HEIGHT\n");
        return 2;
    }
    const unsigned long rgb = std::strtoul(argv[1], nullptr, 16);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = CreateSolidBrush(RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF));
    windowClass.lpszClassName = "ColourWindow";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, "Colour window", WS_POPUP | WS_VISIBLE, std::atoi(argv[2]),
                                  std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    if (!window)
        return 1;
    UpdateWindow(window);
    std::printf("shown\n");
    std::fflush(stdout);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        DispatchMessageA(&message);
    return 0;
}
