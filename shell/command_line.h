#pragma once
// How a saver reads its command line: which mode the display settings asked for.
// No platform calls here, so every decision can be checked on its own.
#include <cstdint>

// Moves one character forward. The platform's stepper knows double-byte code pages;
// a single-byte stepper is enough wherever no lead bytes can occur.
using CharStepper = const char* (*)(const char*);

const char* StepOneByte(const char* text);

// The program name, quoted or not, and nothing after it.
const char* SkipProgramName(const char* commandLine, CharStepper next);
// Spaces, tabs and every other byte up to 0x20.
const char* SkipSeparators(const char* text, CharStepper next);

enum class SaverMode { About, FullScreen, Configure, Preview, ChangePassword, Refused };

struct ModeRequest {
    SaverMode mode;
    const char* rest;         // Preview and ChangePassword: the text after the letter and its spaces
    uint32_t previewHandle;   // Preview only; never 0 (a missing handle is Refused)
};

// The first switch letter decides; the password change exists only on the 95/98 family.
ModeRequest ReadModeSwitch(const char* arguments, bool isWin9x);

// What each mode does on the platform. The dispatch only picks one and passes its result on.
struct ModeActions {
    int (*showAbout)(bool ownedByForegroundWindow);  // the dialog's result
    int (*runSaver)(uint32_t previewHandle);         // 0: full screen; the run's result
    bool (*isWindow)(uint32_t handle);
    int (*changePassword)(const char* rest);
};

// The exit code of the mode the arguments ask for: -1 for a refused switch and for a preview
// handle that names no window, otherwise what the chosen action returns.
int DispatchMode(const char* arguments, bool isWin9x, const ModeActions& actions);

// Digits up to the first other byte, wrapping in 32 bits; no digits yields 0.
uint32_t ParseDecimal(const char* text);
