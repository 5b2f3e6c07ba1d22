/*
 * Measures cursor travel as the sum of both axes' distances for the wake test, and times password
 * asks by unsigned tick difference.
 */
#include "input_watch.h"

static uint32_t Distance(int32_t a, int32_t b)
{
    // 32-bit wrap-around, as the platform's integers have it, without signed overflow.
    uint32_t d = static_cast<uint32_t>(a) - static_cast<uint32_t>(b);
    // 3 - 7 wraps to 0xFFFFFFFC, whose sign bit is set, so it is negated to 4.
    return static_cast<int32_t>(d) < 0 ? 0u - d : d;
}

uint32_t MouseTravel(CursorPoint reference, CursorPoint now)
{
    return Distance(now.x, reference.x) + Distance(now.y, reference.y);
}

bool TravelWakes(CursorPoint reference, CursorPoint now, uint32_t threshold)
{
    return MouseTravel(reference, now) > threshold;
}

bool PasswordAskTooSoon(uint32_t lastAsk, uint32_t now)
{
    return lastAsk != kNoPasswordAskYet && now - lastAsk < kPasswordReaskMs;
}
