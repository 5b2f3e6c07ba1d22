// The least a saver can cost that changes a given area of the screen at a given pace: every
// tick one call draws a frame made beforehand, each frame different from the one before in
// every pixel, with nothing computed. tools/bench/cpu weighs the savers against it. The area
// and the pace come from the environment, FRAMES=WIDTHxHEIGHT@MILLISECONDS (the whole window
// at 20 ms when unset); an area of 0x0 draws nothing, which leaves a timer's cost alone: the
// window's DC fetched and given back on each tick, as every saver does.
#include "command_line.h"
#include "effect.h"
#include "pixel_memory.h"
#include "transform_proc.h"

struct FramesSetting {
    int width;
    int height;
    int interval;
};

static FramesSetting setting;
static uint32_t* frames[2];
static int shownFrame;

// The number at TEXT, and TEXT moved past its digits.
static int ReadNumber(const char*& text)
{
    const int number = static_cast<int>(ParseDecimal(text));
    while (*text >= '0' && *text <= '9')
        ++text;
    return number;
}

static FramesSetting SettingFor(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    FramesSetting asked = {client.right, client.bottom, 20};
    char text[64];
    const DWORD length = GetEnvironmentVariableA("FRAMES", text, sizeof text);
    if (length > 0 && length < sizeof text) {
        const char* at = text;
        asked.width = ReadNumber(at);
        asked.height = *at == 'x' ? ReadNumber(++at) : asked.height;
        asked.interval = *at == '@' ? ReadNumber(++at) : asked.interval;
    }
    return asked;
}

static BOOL CreateFrames(HWND, HDC, const void*)
{
    shownFrame = 0;
    for (uint32_t*& frame : frames) {
        frame = AllocatePixels(setting.width, setting.height);
        const size_t count = frame ? static_cast<size_t>(setting.width) * setting.height : 0;
        for (size_t i = 0; i < count; ++i)
            frame[i] = static_cast<uint32_t>(i * 2654435761u) >> (&frame == &frames[0] ? 8 : 9);
    }
    return TRUE;
}

static void DrawFrame(HWND, HDC windowDC, const void*)
{
    shownFrame ^= 1;
    if (frames[shownFrame])
        DrawPixels(windowDC, 0, 0, setting.width, setting.height, frames[shownFrame]);
}

static void RepaintFrames(HWND, HDC, const void*) {}

static void DestroyFrames(const void*)
{
    for (uint32_t*& frame : frames)
        FreePixels(frame);
}

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    static TransformEffect frames = {20, CreateFrames, DrawFrame, RepaintFrames, DestroyFrames, nullptr};
    if (message == WM_CREATE) {
        setting = SettingFor(window);
        frames.timerInterval = setting.interval;
    }
    return TransformProc(frames, window, message, wParam, lParam);
}
