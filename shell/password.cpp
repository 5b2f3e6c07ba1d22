#include "shell.h"

#include "command_line.h"
#include "input_watch.h"

// On the 95/98 family the saver itself asks for the password before it lets the user in.
typedef DWORD(WINAPI* PwdChangePasswordProc)(LPCSTR, HWND, DWORD, LPVOID);

// The WM_TIMER messages the gate drops before it asks, at the most.
static const int kTicksDroppedBeforeAsking = 2;

BOOL PasswordGate(HWND window)
{
    if (saverState.inPasswordCheck)
        return FALSE;
    if (!saverState.verifyPassword) {
        saverState.isClosing = TRUE;
        return TRUE;
    }
    if (PasswordAskTooSoon(saverState.lastPasswordAsk, GetTickCount()))
        return saverState.isClosing;

    saverState.inPasswordCheck = TRUE;
    // Ticks that piled up while input arrived would only draw behind the prompt. The platform
    // keeps at most one WM_TIMER waiting for a timer: two calls take the effect's tick and one
    // more, of another timer or of the same one fallen due again meanwhile. A fixed number and
    // not a loop until none is left: a 1 ms timer may fall due as fast as its ticks are taken.
    MSG scratch;
    for (int i = 0; i < kTicksDroppedBeforeAsking; ++i)
        PeekMessageA(&scratch, window, WM_TIMER, WM_TIMER, PM_REMOVE | PM_NOYIELD);
    LRESULT accepted = SendMessageA(window, kAskPasswordMessage, 0, 0);
    saverState.isClosing = accepted != 0;
    saverState.inPasswordCheck = FALSE;
    if (!accepted)
        SetCursor(nullptr);
    saverState.lastPasswordAsk = GetTickCount();
    return saverState.isClosing;
}

void SetSaverRunning(BOOL running)
{
    if (!saverState.isWin9x)
        return;
    UINT previous;
    SystemParametersInfoA(SPI_SCREENSAVERRUNNING, running, &previous, 0);
}

void LoadPasswordModule()
{
    if (!saverState.isWin9x)
        return;
    if (saverState.passwordModule)
        UnloadPasswordModule();

    HKEY desktop;
    if (RegOpenKeyA(HKEY_CURRENT_USER, "Control Panel\\Desktop", &desktop) != ERROR_SUCCESS)
        return;
    DWORD usePassword = 0;
    DWORD size = sizeof usePassword;
    if (RegQueryValueExA(desktop, "ScreenSaveUsePassword", nullptr, nullptr, reinterpret_cast<BYTE*>(&usePassword),
                         &size) == ERROR_SUCCESS &&
        usePassword != 0) {
        saverState.passwordModule = LoadLibraryA("PASSWORD.CPL");
        if (saverState.passwordModule) {
            saverState.verifyPassword = reinterpret_cast<VerifyScreenSavePwdProc>(
                reinterpret_cast<void*>(GetProcAddress(saverState.passwordModule, "VerifyScreenSavePwd")));
            if (saverState.verifyPassword)
                SetSaverRunning(TRUE);
            else
                UnloadPasswordModule();
        }
    }
    RegCloseKey(desktop);
}

void UnloadPasswordModule()
{
    if (!saverState.isWin9x || !saverState.passwordModule)
        return;
    FreeLibrary(saverState.passwordModule);
    saverState.passwordModule = nullptr;
    if (saverState.verifyPassword) {
        saverState.verifyPassword = nullptr;
        SetSaverRunning(FALSE);
    }
}

int ChangePassword(const char* text)
{
    HWND owner = reinterpret_cast<HWND>(static_cast<UINT_PTR>(ParseDecimal(text)));
    if (!owner || !IsWindow(owner))
        owner = GetForegroundWindow();

    HMODULE module = LoadLibraryA("MPR.DLL");
    if (!module)
        return 0;
    PwdChangePasswordProc changePassword = reinterpret_cast<PwdChangePasswordProc>(
        reinterpret_cast<void*>(GetProcAddress(module, "PwdChangePasswordA")));
    if (changePassword)
        changePassword("SCRSAVE", owner, 0, nullptr);
    FreeLibrary(module);
    return 0;
}
