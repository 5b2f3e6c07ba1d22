// Prints the platform's screen-saver-running flag (SPI_GETSCREENSAVERRUNNING) as 0 or 1.
// Shows no window, so it can run beside a full-screen saver without taking the activation.
#include <windows.h>

#include <cstdio>

int main()
{
    BOOL running = FALSE;
    if (!SystemParametersInfoA(SPI_GETSCREENSAVERRUNNING, 0, &running, 0)) {
        std::printf("unknown\n");
        return 1;
    }
    std::printf("%d\n", running ? 1 : 0);
    return 0;
}
