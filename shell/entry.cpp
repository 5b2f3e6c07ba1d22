#include "saver_state.h"

// Kept apart from the rest of the shell so that test programs with an entry of their own
// can link the shell without this one.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    SaverStartup();
    return 0;
}
