// Hostile command lines: random bytes through the command-line reading. Each line lies in a
// buffer of exactly its length plus the terminator, so that a read past the terminator
// shows under AddressSanitizer, with which this test is built.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "command_line.h"
#include "command_line_bytes.h"
#include "fuzz_input.h"

namespace {

// The bytes of a line and its terminator, and not one byte more: the fuzz targets' own.
ExactText LineOf(const std::string& bytes)
{
    return ExactText(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Lines made mostly of the bytes the reading cares about, so that quotes, separators, switch
// letters and digits meet in every order; any other byte, high ones included, in between.
class HostileLines {
public:
    std::string Next()
    {
        static const char kTelling[] = "\"\"\" \t\x01\x1f-/sScCpPlLaA0123456789\x81\x9f\xe0\xfc\x80\xff";
        size_t length = Pick(8) == 0 ? Pick(4000) : Pick(40);
        std::string line;
        for (size_t i = 0; i < length; ++i) {
            if (Pick(3) == 0)
                line += static_cast<char>(1 + Pick(255));  // any byte but the terminator
            else
                line += kTelling[Pick(sizeof kTelling - 1)];
        }
        return line;
    }

private:
    size_t Pick(size_t below) { return std::uniform_int_distribution<size_t>(0, below - 1)(engine_); }
    std::mt19937 engine_{20240601};
};

constexpr int kLines = 50000;

TEST(HostileCommandLine, ProgramNameAndSeparatorsStayWithinTheLine)
{
    HostileLines lines;
    for (int i = 0; i < kLines; ++i) {
        ExactText line = LineOf(lines.Next());
        const char* name = SkipProgramName(line.begin(), StepOneByte);
        ASSERT_TRUE(line.Holds(name));
        if (*line.begin() == '"') {
            // Either the closing quote has just been passed, or nothing closed the name.
            ASSERT_TRUE(name == line.terminator() || (name - 1 > line.begin() && name[-1] == '"'));
        } else {
            for (const char* p = line.begin(); p < name; ++p)
                ASSERT_FALSE(*p == '\0' || IsSeparator(*p));
            ASSERT_TRUE(*name == '\0' || IsSeparator(*name));
        }

        const char* arguments = SkipSeparators(name, StepOneByte);
        ASSERT_TRUE(line.Holds(arguments));
        for (const char* p = name; p < arguments; ++p)
            ASSERT_TRUE(IsSeparator(*p));
        ASSERT_FALSE(IsSeparator(*arguments));

        const char* wide = SkipSeparators(SkipProgramName(line.begin(), StepDoubleByte), StepDoubleByte);
        ASSERT_TRUE(line.Holds(wide));
    }
}

TEST(HostileCommandLine, EveryLineSelectsADefinedMode)
{
    HostileLines lines;
    for (int i = 0; i < kLines; ++i) {
        ExactText line = LineOf(lines.Next());
        for (bool isWin9x : {false, true}) {
            ModeRequest request = ReadModeSwitch(line.begin(), isWin9x);
            switch (request.mode) {
            case SaverMode::About:
            case SaverMode::FullScreen:
            case SaverMode::Configure:
            case SaverMode::Refused:
                break;
            case SaverMode::Preview:
                ASSERT_NE(request.previewHandle, 0u);
                ASSERT_EQ(request.previewHandle, ParseDecimal(request.rest));
                break;
            case SaverMode::ChangePassword:
                ASSERT_TRUE(isWin9x);
                break;
            default:
                FAIL() << "mode " << static_cast<int>(request.mode) << " for line " << i;
            }
            ASSERT_TRUE(line.Holds(request.rest));
        }
    }
}

TEST(HostileCommandLine, DecimalsAreReadFromAnyPlaceOfTheLine)
{
    HostileLines lines;
    for (int i = 0; i < kLines / 10; ++i) {
        ExactText line = LineOf(lines.Next());
        for (const char* p = line.begin(); p <= line.terminator(); ++p) {
            uint32_t value = ParseDecimal(p);
            if (*p < '0' || *p > '9')
                ASSERT_EQ(value, 0u);
        }
    }
}

}  // namespace
