#include "double_precision.h"
#include "shell.h"

// Where the loader starts a saver: there is no C runtime between the two. A saver that needs
// nothing but the system runs on a Windows 95 that never saw a compiler's runtime DLL. Kept
// apart from the rest of the shell so that test programs with an entry of their own can link
// the shell without this one.
extern "C" void SaverEntry()
{
    UseDoublePrecision();
    SaverStartup();
}
