// An effect that checks the block copies and fills a saver links instead of a C library's
// (shell/memory_functions.cpp), built and started as every saver is: the window's creation
// copies and fills blocks of every length from 0 to 70 and some large ones, at every alignment
// of the destination and the source, checks each byte and the bytes on either side, prints the
// first block that came out wrong, and ends the process with the number of wrong blocks (255
// for 255 or more: an exit code reaches the shell in 8 bits).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "effect.h"

namespace {

// Called through pointers the compiler cannot see through, so that no call is turned into
// moves of its own: what is checked is the functions every saver links.
void* (*volatile copyBlock)(void*, const void*, size_t) = memcpy;
void* (*volatile fillBlock)(void*, int, size_t) = memset;

constexpr size_t kGuard = 8;
constexpr size_t kLargest = 65536 + 3;
constexpr size_t kSizes[] = {71, 72, 127, 128, 129, 255, 1000, 4093, 4096, 4099, kLargest};
uint8_t source[kLargest + 2 * kGuard + 4];
uint8_t dest[kLargest + 2 * kGuard + 4];

int wrong;

void Print(const char* text)
{
    DWORD written;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, static_cast<DWORD>(lstrlenA(text)), &written, nullptr);
}

void Report(const char* what, size_t length, size_t destOffset, size_t sourceOffset, size_t at)
{
    if (wrong++ > 0)
        return;
    char line[160];
    wsprintfA(line, "%s of %u bytes to offset %u from offset %u: byte %d relative to the block is wrong\r\n", what,
              static_cast<unsigned>(length), static_cast<unsigned>(destOffset), static_cast<unsigned>(sourceOffset),
              static_cast<int>(at) - static_cast<int>(kGuard));
    Print(line);
}

uint8_t Pattern(size_t i, unsigned seed)
{
    return static_cast<uint8_t>((i * 131 + seed * 17 + 7) >> 1 ^ seed);
}

void Check(size_t length, size_t destOffset, size_t sourceOffset, unsigned seed)
{
    const size_t span = length + 2 * kGuard;
    for (size_t i = 0; i < span; ++i) {
        source[sourceOffset + i] = Pattern(i, seed);
        dest[destOffset + i] = Pattern(i, seed + 1);
    }
    void* result = copyBlock(dest + destOffset + kGuard, source + sourceOffset + kGuard, length);
    if (result != dest + destOffset + kGuard)
        Report("memcpy's result", length, destOffset, sourceOffset, kGuard);
    for (size_t i = 0; i < span; ++i) {
        const bool inside = i >= kGuard && i < kGuard + length;
        if (dest[destOffset + i] != (inside ? Pattern(i, seed) : Pattern(i, seed + 1))) {
            Report("memcpy", length, destOffset, sourceOffset, i);
            break;
        }
    }

    const int value = 0x100 | static_cast<int>(seed & 0xFF);  // only the low byte counts
    result = fillBlock(dest + destOffset + kGuard, value, length);
    if (result != dest + destOffset + kGuard)
        Report("memset's result", length, destOffset, 0, kGuard);
    for (size_t i = 0; i < span; ++i) {
        const bool inside = i >= kGuard && i < kGuard + length;
        const uint8_t expected = inside ? static_cast<uint8_t>(value) : Pattern(i, seed + 1);
        if (dest[destOffset + i] != expected) {
            Report("memset", length, destOffset, 0, i);
            break;
        }
    }
}

int CheckAll()
{
    unsigned seed = 0;
    for (size_t length = 0; length <= 70; ++length) {
        for (size_t destOffset = 0; destOffset < 4; ++destOffset) {
            for (size_t sourceOffset = 0; sourceOffset < 4; ++sourceOffset)
                Check(length, destOffset, sourceOffset, ++seed);
        }
    }
    for (size_t length : kSizes) {
        for (size_t destOffset = 0; destOffset < 4; ++destOffset) {
            for (size_t sourceOffset = 0; sourceOffset < 4; ++sourceOffset)
                Check(length, destOffset, sourceOffset, ++seed);
        }
    }
    return wrong;
}

}  // namespace

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        const int wrongBlocks = CheckAll();
        ExitProcess(static_cast<UINT>(wrongBlocks < 255 ? wrongBlocks : 255));
    }
    return DefaultSaverProc(window, message, wParam, lParam);
}
