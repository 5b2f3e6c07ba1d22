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


// The switch table read afresh, byte by byte: what the dispatch must have done.
struct Expected {
    std::string log;
    int exitCode;
    uint32_t handle;
    const char* changeText;
};

Expected ExpectedDispatch(const char* arguments, bool isWin9x, bool windowsExist)
{
    const char* p = arguments;
    while (*p == ' ' || *p == '-' || *p == '/')
        ++p;
    switch (*p) {
    case '\0':
        return {"A", kAboutResult, 0, nullptr};
    case 's':
    case 'S':
        return {"R", kRunResult, 0, nullptr};
    case 'c':
    case 'C':
        return {"C", kOwnedAboutResult, 0, nullptr};
    case 'p':
    case 'P':
    case 'l':
    case 'L': {
        const char* digits = p + 1;
        while (*digits == ' ')
            ++digits;
        uint64_t handle = 0;
        for (const char* d = digits; *d >= '0' && *d <= '9'; ++d)
            handle = (handle * 10 + static_cast<uint64_t>(*d - '0')) % (uint64_t{1} << 32);
        if (handle == 0)
            return {"", -1, 0, nullptr};
        if (!windowsExist)
            return {"W", -1, 0, nullptr};
        return {"WR", kRunResult, static_cast<uint32_t>(handle), nullptr};
    }
    case 'a':
    case 'A': {
        if (!isWin9x)
            return {"", -1, 0, nullptr};
        const char* rest = p + 1;
        while (*rest == ' ')
            ++rest;
        return {"P", kChangeResult, 0, rest};
    }
    default:
        return {"", -1, 0, nullptr};
    }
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
