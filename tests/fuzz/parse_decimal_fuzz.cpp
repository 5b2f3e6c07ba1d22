// Any text as a window handle: the value is the leading digits' number modulo 2^32, nothing
// after the first other byte counts, and no read leaves the text.
//
// Input: the text up to the first zero byte.
#include "command_line.h"
#include "fuzz_input.h"

#include <cstdlib>
#include <string>

namespace {

// 10^n modulo 2^32.
uint32_t PowerOfTen(size_t n)
{
    uint32_t power = 1;
    while (n-- > 0)
        power *= 10u;
    return power;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ExactText text(data, size);
    const uint32_t value = ParseDecimal(text.begin());

    size_t digits = 0;
    while (text.begin()[digits] >= '0' && text.begin()[digits] <= '9')
        ++digits;
    const std::string run(text.begin(), digits);

    // Only the digits count, whatever follows them.
    FUZZ_CHECK(ParseDecimal(run.c_str()) == value);
    if (digits == 0)
        FUZZ_CHECK(value == 0);

    // A number short enough for the library to read exactly gives the same value, wrapped.
    if (digits > 0 && digits <= 19)
        FUZZ_CHECK(static_cast<uint32_t>(std::strtoull(run.c_str(), nullptr, 10)) == value);

    // Longer runs: split anywhere, the high part shifted by the low part's length and the two
    // added give the same value in 32-bit arithmetic.
    if (digits >= 2) {
        const size_t split = 1 + value % (digits - 1);
        const uint32_t high = ParseDecimal(run.substr(0, split).c_str());
        const uint32_t low = ParseDecimal(run.c_str() + split);
        FUZZ_CHECK(high * PowerOfTen(digits - split) + low == value);
    }

    // Read from any place of the text, as the dispatch does after a switch letter.
    for (const char* p = text.begin(); p < text.terminator(); ++p)
        if (*p < '0' || *p > '9')
            FUZZ_CHECK(ParseDecimal(p) == 0);
    return 0;
}
