// Any command line, from the program name on, through the splitting and the mode dispatch, as
// the saver's start-up does it: every line must end in exactly one mode of the defined set,
// with that mode's exit code, and no read may leave the line.
//
// Input: one byte of platform answers, then the command line up to the first zero byte.
//   bit 0: the 95/98 family; bit 1: a double-byte code page; bit 2: every handle is a window.
#include "command_line.h"
#include "command_line_bytes.h"
#include "fuzz_input.h"

#include <string>

namespace {

// Results that tell the actions apart, so the exit code shows which one ran.
constexpr int kAboutResult = 1;
constexpr int kOwnedAboutResult = 11;
constexpr int kRunResult = 22;
constexpr int kChangeResult = 33;

struct Platform {
    bool windowsExist;
    std::string log;
    const char* changeText;
};
Platform platform;

int FakeAbout(bool owned)
{
    platform.log += owned ? 'C' : 'A';
    return owned ? kOwnedAboutResult : kAboutResult;
}

uint32_t runHandle;
int FakeRun(uint32_t previewHandle)
{
    platform.log += 'R';
    runHandle = previewHandle;
    return kRunResult;
}

bool FakeIsWindow(uint32_t)
{
    platform.log += 'W';
    return platform.windowsExist;
}

int FakeChangePassword(const char* rest)
{
    platform.log += 'P';
    platform.changeText = rest;
    return kChangeResult;
}

const ModeActions kFakePlatform = {FakeAbout, FakeRun, FakeIsWindow, FakeChangePassword};


// What the dispatch must have done for a line.
struct Expected {
    std::string log;
    int exitCode;
    uint32_t handle;
    const char* changeText;
};

// What a switch reads after its letter, up to the first other byte, spaces skipped first.
enum class Reads { Nothing, WindowHandle, PasswordText };

// The switch table, a row for each switch: the letters that give it (the end of the text for
// the About box without an owner), the platform's actions in order, the exit code, what it
// reads after its letter, and whether only the 95/98 family takes it. Any other byte is
// refused with -1, and so is a preview without a handle (no actions) or with one that names no
// window (the one look).
struct SwitchRow {
    const char* letters;
    const char* log;
    int exitCode;
    Reads reads;
    bool win9xOnly;
};

const SwitchRow kSwitches[] = {
    {"", "A", kAboutResult, Reads::Nothing, false},
    {"sS", "R", kRunResult, Reads::Nothing, false},
    {"cC", "C", kOwnedAboutResult, Reads::Nothing, false},
    {"pPlL", "WR", kRunResult, Reads::WindowHandle, false},
    {"aA", "P", kChangeResult, Reads::PasswordText, true},
};

const SwitchRow* RowFor(char letter)
{
    for (const SwitchRow& row : kSwitches) {
        if (letter == '\0' ? row.letters[0] == '\0' : std::strchr(row.letters, letter) != nullptr)
            return &row;
    }
    return nullptr;
}

Expected ExpectedDispatch(const char* arguments, bool isWin9x, bool windowsExist)
{
    const Expected refused = {"", -1, 0, nullptr};
    const char* p = arguments;
    while (*p == ' ' || *p == '-' || *p == '/')
        ++p;
    const SwitchRow* row = RowFor(*p);
    if (!row || (row->win9xOnly && !isWin9x))
        return refused;
    if (row->reads == Reads::Nothing)
        return {row->log, row->exitCode, 0, nullptr};
    const char* rest = p + 1;
    while (*rest == ' ')
        ++rest;
    switch (row->reads) {
    case Reads::Nothing:
        break;
    case Reads::PasswordText:
        return {row->log, row->exitCode, 0, rest};
    case Reads::WindowHandle: {
        uint64_t handle = 0;
        for (const char* d = rest; *d >= '0' && *d <= '9'; ++d)
            handle = (handle * 10 + static_cast<uint64_t>(*d - '0')) % (uint64_t{1} << 32);
        if (handle == 0)
            return refused;
        if (!windowsExist)
            return {"W", -1, 0, nullptr};
        return {row->log, row->exitCode, static_cast<uint32_t>(handle), nullptr};
    }
    }
    return refused;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t flags = input.Byte();
    const bool isWin9x = flags & 1;
    const CharStepper step = (flags & 2) ? StepDoubleByte : StepOneByte;
    const ExactText line(input.rest(), input.restSize());

    const char* name = SkipProgramName(line.begin(), step);
    FUZZ_CHECK(line.Holds(name));
    FUZZ_CHECK(name > line.begin() || *line.begin() == '\0' || IsSeparator(*line.begin()));
    if (*line.begin() == '"')
        FUZZ_CHECK(name == line.terminator() || (name - 1 > line.begin() && name[-1] == '"'));
    else if (step == StepOneByte)
        for (const char* p = line.begin(); p < name; ++p)
            FUZZ_CHECK(!IsSeparator(*p));

    const char* arguments = SkipSeparators(name, step);
    FUZZ_CHECK(line.Holds(arguments));
    FUZZ_CHECK(!IsSeparator(*arguments));
    for (const char* p = name; p < arguments; ++p)
        FUZZ_CHECK(IsSeparator(*p));

    platform = Platform{(flags & 4) != 0, "", nullptr};
    runHandle = 0;
    const int exitCode = DispatchMode(arguments, isWin9x, kFakePlatform);
    const Expected expected = ExpectedDispatch(arguments, isWin9x, platform.windowsExist);
    FUZZ_CHECK(platform.log == expected.log);
    FUZZ_CHECK(exitCode == expected.exitCode);
    FUZZ_CHECK(runHandle == expected.handle);
    FUZZ_CHECK(platform.changeText == expected.changeText);
    return 0;
}
