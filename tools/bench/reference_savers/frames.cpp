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

struct FramesState {
    FramesSetting setting;
    uint32_t* frames[2];
    int shownFrame;
};

static FramesState framesStates[kMaxPanes];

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

static BOOL CreateFrames(FramesState& state, HWND window, HDC)
{
    state.setting = SettingFor(window);
    for (uint32_t*& frame : state.frames) {
        frame = AllocatePixels(state.setting.width, state.setting.height);
        const size_t count = frame ? static_cast<size_t>(state.setting.width) * state.setting.height : 0;
        for (size_t i = 0; i < count; ++i)
            frame[i] = static_cast<uint32_t>(i * 2654435761u) >> (&frame == &state.frames[0] ? 8 : 9);
    }
    return TRUE;
}

static void DrawFrame(FramesState& state, HWND, HDC windowDC)
{
    state.shownFrame ^= 1;
    if (state.frames[state.shownFrame])
        DrawPixels(windowDC, 0, 0, state.setting.width, state.setting.height, state.frames[state.shownFrame]);
}

static void RepaintFrames(FramesState&, HWND, HDC) {}

static void DestroyFrames(FramesState& state)
{
    for (uint32_t*& frame : state.frames)
        FreePixels(frame);
}

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The pace is the environment's, read before the timer starts.
    static TransformEffect<FramesState> frames = {20, framesStates, CreateFrames, DrawFrame, RepaintFrames,
                                                  DestroyFrames};
    if (message == WM_CREATE)
        frames.timerInterval = SettingFor(window).interval;
    return TransformProc(frames, window, message, wParam, lParam);
}
