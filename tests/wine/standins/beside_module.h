#pragma once
// The stand-in modules talk to the test through files that lie beside them.
#include <windows.h>

// PATH := the folder of MODULE followed by NAME; false when it does not fit.
bool PathBesideModule(HMODULE module, const char* name, char* path, DWORD size);
