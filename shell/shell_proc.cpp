#include "shell.h"

#include "effect.h"
#include "exception_guard.h"
#include "input_watch.h"
#include "monitors.h"

// A saver window takes no typed input: the input method is taken off it while it lives.
static void DetachInputMethod(HWND window)
{
    // Loading the module ourselves would only start an input method we then take away.
    saverState.immModule = GetModuleHandleA("IMM32.DLL");
    if (!saverState.immModule)
        return;
    saverState.immAssociateContext = reinterpret_cast<ImmAssociateContextProc>(
        reinterpret_cast<void*>(GetProcAddress(saverState.immModule, "ImmAssociateContext")));
    if (saverState.immAssociateContext)
        saverState.savedImeContext = saverState.immAssociateContext(window, nullptr);
}

static void RestoreInputMethod(HWND window)
{
    if (saverState.immModule && saverState.immAssociateContext && saverState.savedImeContext)
        saverState.immAssociateContext(window, saverState.savedImeContext);
}

static const UINT kHelpTimeoutMs = 2000;

static BOOL IsSwallowedSystemCommand(WPARAM command)
{
    // Full screen, the saver must neither start itself again nor let the task switcher through.
    return command == SC_NEXTWINDOW || command == SC_PREVWINDOW || command == SC_SCREENSAVE;
}

static void PassToSettingsPage(HWND parent, UINT message, LPARAM lParam)
{
    WPARAM page = reinterpret_cast<WPARAM>(parent);
    if (message == WM_HELP) {
        // WM_HELP carries a pointer, which the platform refuses to post; send it instead, with
        // a bound, so that a settings page that hangs cannot freeze the preview with it.
        DWORD_PTR ignored;
        SendMessageTimeoutA(parent, message, page, lParam, SMTO_ABORTIFHUNG, kHelpTimeoutMs, &ignored);
    } else {
        PostMessageA(parent, message, page, lParam);
    }
}

static LRESULT HandleShellMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A pane's creation and end are its effect's alone: the saver window around it keeps the
    // input method, the cursor's start and the end of the loop.
    const bool pane = IsPane(window);
    switch (message) {
    case WM_CREATE:
        if (pane)
            break;
        DetachInputMethod(window);
        GetCursorPos(&saverState.lastCursorPos);
        if (!saverState.isPreview)
            SetCursor(nullptr);
        break;
    case WM_DESTROY:
        if (pane)
            break;
        RestoreInputMethod(window);
        PostQuitMessage(0);
        break;
    case WM_SETTEXT:
        return 0;
    case WM_PAINT:
        if (saverState.isClosing)
            return DefWindowProcA(window, message, wParam, lParam);
        if (!saverState.isPreview)
            SetCursor(nullptr);
        break;
    case WM_HELP:
    case WM_CONTEXTMENU:
        if (saverState.isPreview) {
            // Help in the preview belongs to the settings page around it.
            HWND parent = GetParent(window);
            if (parent && IsWindow(parent))
                PassToSettingsPage(parent, message, lParam);
            return 1;
        }
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (saverState.isClosing)
            return DefWindowProcA(window, message, wParam, lParam);
        break;
    case WM_SYSCOMMAND:
        if (!saverState.isPreview && IsSwallowedSystemCommand(wParam))
            return 0;
        break;
    case WM_TIMER:
        if (saverState.isClosing)
            return 0;
        // The rest of the time slice goes to whatever else is ready to run before each step:
        // an effect whose timer asks for a tick every millisecond would otherwise keep the
        // processor from the programs beside it.
        Sleep(0);
        break;
    }
    // Over several monitors the saver window runs no effect of its own: its panes do.
    if (saverState.monitors.paneCount && !pane)
        return DefaultSaverProc(window, message, wParam, lParam);
    return EffectProc(window, message, wParam, lParam);
}

struct WindowMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

static LONG_PTR HandleGuardedMessage(const void* context)
{
    const WindowMessage* m = static_cast<const WindowMessage*>(context);
    return HandleShellMessage(m->window, m->message, m->wParam, m->lParam);
}

// The platform calls a window procedure from places where a fault never reaches the guard
// around the run: messages sent from other programs, the window's creation, a paint. There it
// swallows the exception, and the saver would go on half made and end with 0 as if all were
// well. Guarded here, a fault in the saver's window ends the saver as one that reaches the run's
// guard does: the running flag lowered and the exception's code as the exit code.
LRESULT CALLBACK ShellWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WindowMessage windowMessage = {window, message, wParam, lParam};
    LONG_PTR result = 0;
    DWORD exceptionCode = 0;
    if (!RunGuarded(HandleGuardedMessage, &windowMessage, &result, &exceptionCode)) {
        SetSaverRunning(FALSE);
        ExitProcess(exceptionCode);
    }
    return result;
}

static void WatchMouseTravel(HWND window)
{
    POINT now;
    GetCursorPos(&now);
    CursorPoint reference = {saverState.lastCursorPos.x, saverState.lastCursorPos.y};
    if (TravelWakes(reference, {now.x, now.y}, saverState.wakeThreshold)) {
        PostMessageA(window, WM_CLOSE, 0, 0);
        saverState.lastCursorPos = now;
    }
}

LRESULT CALLBACK DefaultSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A preview never closes on input; a closing saver has nothing more to decide.
    if (saverState.isPreview || saverState.isClosing)
        return DefWindowProcA(window, message, wParam, lParam);
    // Input over a pane closes the saver window it belongs to.
    HWND saverWindow = IsPane(window) ? saverState.mainWindow : window;

    switch (message) {
    case WM_CLOSE:
        if (saverState.isWin9x && !PasswordGate(window)) {
            // Refused: the mouse has to travel again from where it is now.
            GetCursorPos(&saverState.lastCursorPos);
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case kAskPasswordMessage:
        if (!saverState.isWin9x)
            return DefWindowProcA(window, message, wParam, lParam);
        return saverState.verifyPassword ? saverState.verifyPassword(window) : 1;
    }

    // While the password prompt is up, input belongs to the prompt.
    if (saverState.inPasswordCheck)
        return DefWindowProcA(window, message, wParam, lParam);

    switch (message) {
    case WM_SHOWWINDOW:
        if (wParam)
            SetCursor(nullptr);
        break;
    case WM_ACTIVATEAPP:
        if (!wParam)
            PostMessageA(saverWindow, WM_CLOSE, 0, 0);
        break;
    case WM_DISPLAYCHANGE:
        // A monitor added, taken away, moved or set to another size: the saver no longer covers
        // the screens as it was made to, and the user is at the display settings.
        if (!SameLayout(ReadMonitorLayout(), saverState.monitors))
            PostMessageA(saverWindow, WM_CLOSE, 0, 0);
        break;
    case WM_SETCURSOR:
        SetCursor(nullptr);
        return TRUE;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        PostMessageA(saverWindow, WM_CLOSE, 0, 0);
        break;
    case WM_MOUSEMOVE:
        WatchMouseTravel(saverWindow);
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
