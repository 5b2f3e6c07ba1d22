/*
 * Builds the path of a file in the same folder as a module, returning false instead of truncating
 * when the result would not fit.
 */
#include "beside_module.h"

#include <cstring>

bool PathBesideModule(HMODULE module, const char* name, char* path, DWORD size)
{
    DWORD length = GetModuleFileNameA(module, path, size);
    if (length == 0 || length >= size)
        return false;
    char* slash = std::strrchr(path, '\\');
    if (!slash)
        return false;
    // The room left after the slash counts the terminator: a size of 260 with the slash at index 9
    // leaves 250, so names of up to 249 characters fit.
    size_t room = size - static_cast<size_t>(slash + 1 - path);
    if (std::strlen(name) >= room)
        return false;
    std::strcpy(slash + 1, name);
    return true;
}
