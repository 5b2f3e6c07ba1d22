#include <gtest/gtest.h>

#include <string>

#include "command_line.h"

namespace {

// A stepper that treats 0x81 as the lead byte of a two-byte character, as a double-byte
// code page does, to show that the program name is skipped by characters, not bytes.
const char* StepDoubleByte(const char* text)
{
    if (*text == '\0')
        return text;
    if (static_cast<unsigned char>(*text) == 0x81 && text[1] != '\0')
        return text + 2;
    return text + 1;
}

struct ProgramNameCase {
    const char* commandLine;
    const char* arguments;  // what is left once the name and the separators are skipped
};

class ProgramName : public testing::TestWithParam<ProgramNameCase> {};

TEST_P(ProgramName, LeavesTheSwitchAsTheStartOfTheArguments)
{
    const ProgramNameCase& c = GetParam();
    const char* rest = SkipSeparators(SkipProgramName(c.commandLine, StepOneByte), StepOneByte);
    EXPECT_STREQ(rest, c.arguments);
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramName, testing::Values(
    ProgramNameCase{"Snow.scr /s", "/s"},
    ProgramNameCase{"\"C:\\My Savers\\Snow.scr\" /s", "/s"},
    ProgramNameCase{"\"C:\\Snow.scr\"/s", "/s"},
    ProgramNameCase{"\"C:\\Snow.scr /s", ""},             // no closing quote: all of it is the name
    ProgramNameCase{"Snow.scr", ""},
    ProgramNameCase{"", ""},
    ProgramNameCase{"Snow.scr \t \x01 /p 12", "/p 12"},   // every byte up to 0x20 separates
    ProgramNameCase{"Sn\xe9ow.scr /c", "/c"},             // bytes above 0x7F belong to the name
    ProgramNameCase{" /s", "/s"},                          // a leading space is not a name
    ProgramNameCase{"\"\" /a", "/a"}));

TEST(ProgramName, StepsOverDoubleByteCharacters)
{
    // 0x81 0x22 is one character whose trail byte happens to be a quote.
    const char line[] = "\"C:\\\x81\"x.scr\" /s";
    EXPECT_STREQ(SkipSeparators(SkipProgramName(line, StepDoubleByte), StepDoubleByte), "/s");
}

struct ModeCase {
    const char* arguments;
    bool isWin9x;
    SaverMode mode;
    uint32_t previewHandle;
    const char* rest;
};

void PrintTo(const ModeCase& c, std::ostream* out)
{
    *out << '"' << c.arguments << '"' << (c.isWin9x ? " on 95/98" : " on NT");
}

class ModeSwitch : public testing::TestWithParam<ModeCase> {};

TEST_P(ModeSwitch, DispatchesOnTheFirstSwitchLetter)
{
    const ModeCase& c = GetParam();
    ModeRequest request = ReadModeSwitch(c.arguments, c.isWin9x);
    EXPECT_EQ(request.mode, c.mode);
    if (c.mode == SaverMode::Preview)
        EXPECT_EQ(request.previewHandle, c.previewHandle);
    if (c.rest)
        EXPECT_STREQ(request.rest, c.rest);
}

constexpr SaverMode kAbout = SaverMode::About;
constexpr SaverMode kFull = SaverMode::FullScreen;
constexpr SaverMode kConfigure = SaverMode::Configure;
constexpr SaverMode kPreview = SaverMode::Preview;
constexpr SaverMode kChange = SaverMode::ChangePassword;
constexpr SaverMode kRefused = SaverMode::Refused;

INSTANTIATE_TEST_SUITE_P(Table, ModeSwitch, testing::Values(
    ModeCase{"", false, kAbout, 0, nullptr},
    ModeCase{" -/ //--", false, kAbout, 0, nullptr},
    ModeCase{"/s", false, kFull, 0, nullptr},
    ModeCase{"-S", false, kFull, 0, nullptr},
    ModeCase{"s", false, kFull, 0, nullptr},
    ModeCase{"//s", false, kFull, 0, nullptr},
    ModeCase{"/scr", false, kFull, 0, nullptr},
    ModeCase{"/c", false, kConfigure, 0, nullptr},
    ModeCase{"/C:1234", false, kConfigure, 0, nullptr},
    ModeCase{"/p 1234", false, kPreview, 1234, nullptr},
    ModeCase{"/P    77", false, kPreview, 77, nullptr},
    ModeCase{"/l 1234", false, kPreview, 1234, nullptr},
    ModeCase{"-L5", false, kPreview, 5, nullptr},
    ModeCase{"/p", false, kRefused, 0, nullptr},
    ModeCase{"/p 0", false, kRefused, 0, nullptr},
    ModeCase{"/p:123", false, kRefused, 0, nullptr},       // only spaces come before the number
    ModeCase{"/p\t123", false, kRefused, 0, nullptr},
    ModeCase{"/p 4294967296", false, kRefused, 0, nullptr},  // wraps to 0
    ModeCase{"/p 4294967297", false, kPreview, 1, nullptr},
    ModeCase{"/a", false, kRefused, 0, nullptr},
    ModeCase{"/A 99", true, kChange, 0, "99"},
    ModeCase{"/a", true, kChange, 0, ""},
    ModeCase{"/x", false, kRefused, 0, nullptr},
    ModeCase{"/?", false, kRefused, 0, nullptr},
    ModeCase{"\t/s", false, kRefused, 0, nullptr},          // a tab is no separator here
    ModeCase{"\xd3", false, kRefused, 0, nullptr},          // bytes above 0x7F are no letters
    ModeCase{"\"/s\"", false, kRefused, 0, nullptr}));

// The platform as the dispatch sees it, answering with results that tell the actions apart.
struct Calls {
    std::string log;
    bool windowsExist = true;
};
Calls calls;

int RecordAbout(bool owned)
{
    calls.log += owned ? "about(owned) " : "about ";
    return 1;
}

int RecordRun(uint32_t previewHandle)
{
    calls.log += "run(" + std::to_string(previewHandle) + ") ";
    return 0;
}

bool AnswerIsWindow(uint32_t handle)
{
    calls.log += "isWindow(" + std::to_string(handle) + ") ";
    return calls.windowsExist;
}

int RecordChangePassword(const char* rest)
{
    calls.log += "change(" + std::string(rest) + ") ";
    return 0;
}

const ModeActions kRecording = {RecordAbout, RecordRun, AnswerIsWindow, RecordChangePassword};

struct DispatchCase {
    const char* arguments;
    bool isWin9x;
    bool windowsExist;
    const char* log;
    int exitCode;
};

void PrintTo(const DispatchCase& c, std::ostream* out)
{
    *out << '"' << c.arguments << '"' << (c.isWin9x ? " on 95/98" : " on NT");
}

class Dispatch : public testing::TestWithParam<DispatchCase> {};

TEST_P(Dispatch, RunsOneActionAndEndsWithItsExitCode)
{
    const DispatchCase& c = GetParam();
    calls = Calls{};
    calls.windowsExist = c.windowsExist;
    EXPECT_EQ(DispatchMode(c.arguments, c.isWin9x, kRecording), c.exitCode);
    EXPECT_EQ(calls.log, c.log);
}

INSTANTIATE_TEST_SUITE_P(Table, Dispatch, testing::Values(
    DispatchCase{"", false, true, "about ", 1},
    DispatchCase{"/c", false, true, "about(owned) ", 1},
    DispatchCase{"/s", false, true, "run(0) ", 0},
    DispatchCase{"/p 1234", false, true, "isWindow(1234) run(1234) ", 0},
    DispatchCase{"/p 1234", false, false, "isWindow(1234) ", -1},
    DispatchCase{"/p", false, true, "", -1},             // no handle: no window is asked about
    DispatchCase{"/a 99", true, true, "change(99) ", 0},
    DispatchCase{"/a 99", false, true, "", -1},
    DispatchCase{"/x", true, true, "", -1}));

struct DecimalCase {
    const char* text;
    uint32_t value;
};

class Decimal : public testing::TestWithParam<DecimalCase> {};

TEST_P(Decimal, ReadsDigitsUntilTheFirstOtherByte)
{
    EXPECT_EQ(ParseDecimal(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Table, Decimal, testing::Values(
    DecimalCase{"", 0},
    DecimalCase{"0", 0},
    DecimalCase{"42", 42},
    DecimalCase{"007", 7},
    DecimalCase{"123abc", 123},
    DecimalCase{"12 34", 12},
    DecimalCase{"-5", 0},
    DecimalCase{"+5", 0},
    DecimalCase{"0x1F", 0},
    DecimalCase{" 5", 0},
    DecimalCase{"4294967295", 4294967295u},
    DecimalCase{"4294967296", 0},
    DecimalCase{"99999999999999999999", 1661992959u}));

TEST(Decimal, SurvivesAVeryLongRunOfDigits)
{
    std::string digits(100000, '9');
    // 10^100000 - 1 modulo 2^32: the value wraps, nothing else happens.
    uint32_t expected = 0;
    for (char c : digits)
        expected = expected * 10u + static_cast<uint32_t>(c - '0');
    EXPECT_EQ(ParseDecimal(digits.c_str()), expected);
}

}  // namespace
