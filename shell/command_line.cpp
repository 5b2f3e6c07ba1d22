/*
 * Reads a saver's command line with no platform calls: SkipProgramName and SkipSeparators walk
 * past the name and the blanks after it with a stepper the caller passes, ReadModeSwitch turns the
 * first switch letter into a ModeRequest, and DispatchMode hands it to one of the ModeActions.
 */
#include "command_line.h"

const char* StepOneByte(const char* text)
{
    // Stops on the terminator, so stepping again never runs past the end.
    return *text ? text + 1 : text;
}

static bool IsAboveSpace(char c)
{
    // Bytes 0x80-0xFF belong to names too, so compare unsigned.
    return static_cast<unsigned char>(c) > 0x20;
}

const char* SkipProgramName(const char* commandLine, CharStepper next)
{
    const char* p = commandLine;
    // A quoted name runs to its closing quote, spaces included; an unclosed quote leaves p on the
    // terminator.
    if (*p == '"') {
        do {
            p = next(p);
        } while (*p != '\0' && *p != '"');
        if (*p == '"')
            p = next(p);
    } else {
        while (IsAboveSpace(*p))
            p = next(p);
    }
    return p;
}

const char* SkipSeparators(const char* text, CharStepper next)
{
    while (*text != '\0' && !IsAboveSpace(*text))
        text = next(text);
    return text;
}

static const char* SkipSpaces(const char* text)
{
    while (*text == ' ')
        ++text;
    return text;
}

ModeRequest ReadModeSwitch(const char* arguments, bool isWin9x)
{
    // Spaces, dashes and slashes are skipped, so "/s", "-s" and " s" read alike.
    for (const char* p = arguments;; ++p) {
        switch (*p) {
        case ' ':
        case '-':
        case '/':
            continue;
        case '\0':
            return {SaverMode::About, p, 0};
        case 'S':
        case 's':
            return {SaverMode::FullScreen, p + 1, 0};
        case 'C':
        case 'c':
            return {SaverMode::Configure, p + 1, 0};
        case 'P':
        case 'p':
        case 'L':
        case 'l': {
            // For "/p 1234", rest points at "1234" and the handle is 1234, giving Preview; "/p"
            // alone or "/p x" parses 0 and is Refused.
            const char* rest = SkipSpaces(p + 1);
            uint32_t handle = ParseDecimal(rest);
            return {handle != 0 ? SaverMode::Preview : SaverMode::Refused, rest, handle};
        }
        case 'A':
        case 'a':
            // Outside the 9x family, /a is refused like an unknown letter.
            if (!isWin9x)
                return {SaverMode::Refused, p, 0};
            return {SaverMode::ChangePassword, SkipSpaces(p + 1), 0};
        default:
            return {SaverMode::Refused, p, 0};
        }
    }
}

int DispatchMode(const char* arguments, bool isWin9x, const ModeActions& actions)
{
    ModeRequest request = ReadModeSwitch(arguments, isWin9x);
    switch (request.mode) {
    case SaverMode::About:
        return actions.showAbout(false);
    case SaverMode::FullScreen:
        return actions.runSaver(0);
    case SaverMode::Configure:
        return actions.showAbout(true);
    case SaverMode::Preview:
        // A handle that names no window exits with -1 without running.
        return actions.isWindow(request.previewHandle) ? actions.runSaver(request.previewHandle) : -1;
    case SaverMode::ChangePassword:
        return actions.changePassword(request.rest);
    case SaverMode::Refused:
        break;
    }
    return -1;
}

uint32_t ParseDecimal(const char* text)
{
    uint32_t value = 0;
    // Unsigned arithmetic, so an overlong number wraps modulo 2^32 instead of overflowing.
    for (; *text >= '0' && *text <= '9'; ++text)
        value = value * 10u + static_cast<uint32_t>(*text - '0');
    return value;
}
