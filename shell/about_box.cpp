#include "saver_state.h"

// The savers have no settings: where a configuration dialog is asked for, they show who they are.
static const int kAboutDialogId = 2003;

int ShowAboutBox(HWND owner)
{
    return static_cast<int>(
        DialogBoxParamA(saverState.instance, MAKEINTRESOURCEA(kAboutDialogId), owner, AboutDialogProc, 0));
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
