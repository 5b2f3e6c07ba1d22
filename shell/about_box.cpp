#include "resource_ids.h"
#include "shell.h"

// The savers have no settings: where a configuration dialog is asked for, they show who they are.
int ShowAboutBox(HWND owner)
{
    return static_cast<int>(
        DialogBoxParamA(saverState.instance, MAKEINTRESOURCEA(SAVER_ABOUT_DIALOG), owner, AboutDialogProc, 0));
}

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return FALSE;
    case WM_COMMAND:
        // OK, Enter, Esc and the close box all mean the same: done.
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}
