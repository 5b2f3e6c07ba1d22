// Any cursor positions, wake threshold and tick counts through the input watch: the travel is
// |dx| + |dy| in the platform's 32-bit integers, compared unsigned, and the password's pause
// holds across the tick count's wrap, with no signed overflow on the way.
//
// Input: reference x, y, current x, y, threshold, last ask tick, now tick: seven 32-bit words.
#include "fuzz_input.h"
#include "input_watch.h"

namespace {

// |a - b| as 32-bit registers give it: the difference wraps, and the magnitude of -2^31 is
// 2^31 when read unsigned.
uint32_t ExpectedDistance(int32_t a, int32_t b)
{
    const int64_t wide = static_cast<int64_t>(a) - static_cast<int64_t>(b);
    const int64_t wrapped = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(wide)));
    return static_cast<uint32_t>(wrapped < 0 ? -wrapped : wrapped);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const CursorPoint reference = {input.Int(), input.Int()};
    const CursorPoint now = {input.Int(), input.Int()};
    const uint32_t threshold = input.Word();
    const uint32_t lastAsk = input.Word();
    const uint32_t tick = input.Word();

    const uint32_t travel = MouseTravel(reference, now);
    FUZZ_CHECK(travel == ExpectedDistance(now.x, reference.x) + ExpectedDistance(now.y, reference.y));
    FUZZ_CHECK(travel == MouseTravel(now, reference));
    FUZZ_CHECK(MouseTravel(now, now) == 0);
    FUZZ_CHECK(TravelWakes(reference, now, threshold) == (travel > threshold));

    const bool tooSoon = PasswordAskTooSoon(lastAsk, tick);
    FUZZ_CHECK(tooSoon == (lastAsk != kNoPasswordAskYet && static_cast<uint32_t>(tick - lastAsk) < kPasswordReaskMs));
    // The pause lasts exactly 200 ms from the last ask, across the tick count's wrap too.
    if (lastAsk != kNoPasswordAskYet)
        FUZZ_CHECK(PasswordAskTooSoon(lastAsk, lastAsk + kPasswordReaskMs - 1) &&
                   !PasswordAskTooSoon(lastAsk, lastAsk + kPasswordReaskMs));
    return 0;
}
