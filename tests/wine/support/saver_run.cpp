#include "saver_run.h"

#include <gtest/gtest.h>

#include "shell.h"

namespace {

const char kAreaClass[] = "SaverTestPreviewArea";

const SaverBody* pendingBody;
HWND previewArea;
bool bodyRan;

// Called from the shell's own loop: the window is up and mainWindow is set.
void CALLBACK RunBody(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    bodyRan = true;
    HWND saver = saverState.mainWindow;
    (*pendingBody)(saver);
    // Either way the saver window is destroyed and the shell posts the WM_QUIT that ends the loop.
    DestroyWindow(previewArea ? previewArea : saver);
}

int RunSaver(HWND parent, const SaverBody& body)
{
    // What SaverMain and an earlier run would have left, as a fresh process has it.
    saverState.instance = GetModuleHandleA(nullptr);
    saverState.mainWindow = nullptr;
    saverState.isPreview = FALSE;
    saverState.isClosing = FALSE;
    saverState.inPasswordCheck = FALSE;

    pendingBody = &body;
    previewArea = parent;
    bodyRan = false;
    UINT_PTR timer = SetTimer(nullptr, 0, 0, RunBody);
    int exitCode = RunSaverWindow(parent);
    if (!bodyRan) {
        KillTimer(nullptr, timer);
        ADD_FAILURE() << "the saver window's loop ended before the test ran (window " << saverState.mainWindow << ")";
    }

    // A real saver runs once per process; a test program runs several times.
    UnregisterClassA("WindowsScreenSaverClass", saverState.instance);
    // Whatever the run left queued (a WM_QUIT, a close) must not reach the next run.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    return exitCode;
}

HWND CreatePreviewArea(int width, int height)
{
    WNDCLASSA areaClass = {};
    areaClass.lpfnWndProc = DefWindowProcA;
    areaClass.hInstance = GetModuleHandleA(nullptr);
    areaClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    areaClass.lpszClassName = kAreaClass;
    RegisterClassA(&areaClass);  // fails harmlessly from the second run on
    return CreateWindowExA(0, kAreaClass, "Preview area", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                           nullptr, areaClass.hInstance, nullptr);
}

}  // namespace

int RunFullScreenSaver(const SaverBody& body)
{
    return RunSaver(nullptr, body);
}

int RunPreviewSaver(int width, int height, const SaverBody& body)
{
    HWND area = CreatePreviewArea(width, height);
    if (!area) {
        ADD_FAILURE() << "no preview area window: error " << GetLastError();
        return -1;
    }
    return RunSaver(area, body);
}

void SendTicks(HWND saver, int count)
{
    for (int i = 0; i < count; ++i)
        SendMessageA(saver, WM_TIMER, 200, 0);
}
