#include "shell.h"

#include "command_line.h"
#include "exception_guard.h"
#include "input_watch.h"
#include "monitors.h"

// Everything zero but the two fields that start otherwise. Made when the program is compiled:
// a saver has no runtime that would run a constructor before its entry.
static constexpr SaverState StartingState()
{
    SaverState state = {};
    state.wakeThreshold = kWakeThreshold;
    state.lastPasswordAsk = kNoPasswordAskYet;
    return state;
}

SaverState saverState = StartingState();

static const char kSaverClass[] = "WindowsScreenSaverClass";
static const char kFullScreenTitle[] = "Screen Saver";
static const char kPreviewTitle[] = "Preview";

// The icon the class asks for. No saver has one with this id (theirs are 101, 102 or 103), so
// the class is left without an icon; a saver's own is the one its About box shows.
static const WORD kClassIconId = 100;

static const char* PlatformCharNext(const char* text)
{
    return CharNextA(text);
}

void SaverStartup()
{
    const char* arguments = SkipProgramName(GetCommandLineA(), PlatformCharNext);
    arguments = SkipSeparators(arguments, PlatformCharNext);

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    int showState = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;

    ExitProcess(static_cast<UINT>(SaverMain(GetModuleHandleA(nullptr), arguments, showState)));
}

static HWND WindowOf(uint32_t handle)
{
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(handle));
}

static int ShowPlatformAbout(bool ownedByForegroundWindow)
{
    return ShowAboutBox(ownedByForegroundWindow ? GetForegroundWindow() : nullptr);
}

static int RunPlatformSaver(uint32_t previewHandle)
{
    return RunSaverWindow(WindowOf(previewHandle));
}

static bool IsPlatformWindow(uint32_t handle)
{
    return IsWindow(WindowOf(handle)) != FALSE;
}

static LONG_PTR DispatchPlatformMode(const void* arguments)
{
    static const ModeActions platform = {ShowPlatformAbout, RunPlatformSaver, IsPlatformWindow, ChangePassword};
    return DispatchMode(static_cast<const char*>(arguments), saverState.isWin9x != FALSE, platform);
}

int SaverMain(HINSTANCE instance, const char* arguments, int /* showState: not used */)
{
    saverState.instance = instance;

    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    saverState.isWin9x = GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;

    LONG_PTR exitCode = -1;
    DWORD exceptionCode = 0;
    if (!RunGuarded(DispatchPlatformMode, arguments, &exitCode, &exceptionCode)) {
        // A saver that faulted must not leave the system believing that it still runs, nor
        // report success.
        SetSaverRunning(FALSE);
        return static_cast<int>(exceptionCode);
    }
    return static_cast<int>(exitCode);
}

int RunSaverWindow(HWND parent)
{
    WNDCLASSA windowClass = {};
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC;
    windowClass.lpfnWndProc = ShellWindowProc;
    windowClass.hInstance = saverState.instance;
    windowClass.hIcon = LoadIconA(saverState.instance, MAKEINTRESOURCEA(kClassIconId));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kSaverClass;

    int x = 0;
    int y = 0;
    int width;
    int height;
    DWORD style;
    DWORD exStyle;
    const char* title;
    if (parent) {
        RECT area;
        GetClientRect(parent, &area);
        width = area.right;
        height = area.bottom;
        style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
        exStyle = 0;
        title = kPreviewTitle;
        saverState.isPreview = TRUE;
        saverState.monitors = MonitorLayout{};
    } else {
        style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
        exStyle = WS_EX_TOPMOST;
        title = kFullScreenTitle;
        // Over several monitors the window covers them all, the effect running in a pane on
        // each; on one, it is the primary screen's size, where the effect runs itself.
        saverState.monitors = ReadMonitorLayout();
        if (saverState.monitors.paneCount) {
            const ScreenRect& all = saverState.monitors.frame;
            x = all.left;
            y = all.top;
            width = all.right - all.left;
            height = all.bottom - all.top;
            // Shown once its panes have taken their pictures of the desktop, which it covers.
            style &= ~WS_VISIBLE;
        } else {
            width = GetSystemMetrics(SM_CXSCREEN);
            height = GetSystemMetrics(SM_CYSCREEN);
        }
        // One full-screen saver at a time, whichever of ours it is.
        HWND running = FindWindowA(kSaverClass, kFullScreenTitle);
        if (running && IsWindow(running)) {
            SetForegroundWindow(running);
            return 0;
        }
        LoadPasswordModule();
    }

    MSG message = {};
    message.wParam = static_cast<WPARAM>(-1);  // the exit code when no window could be made
    if (RegisterClassA(&windowClass)) {
        saverState.mainWindow = CreateWindowExA(exStyle, kSaverClass, title, style, x, y, width, height,
                                                parent, nullptr, saverState.instance, nullptr);
    }
    if (saverState.mainWindow) {
        CreatePanes(saverState.mainWindow, kSaverClass);
        if (!parent)
            SetForegroundWindow(saverState.mainWindow);
        while (GetMessageA(&message, nullptr, 0, 0) != 0) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }

    if (!saverState.isWin9x && saverState.mainWindow)
        DestroyWindow(saverState.mainWindow);
    UnloadPasswordModule();
    return static_cast<int>(message.wParam);
}
