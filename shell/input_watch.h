#pragma once
// When input wakes the saver, and when the password may be asked again.
#include <cstdint>

struct CursorPoint {
    int32_t x;
    int32_t y;
};

// Mouse travel in the sum of both axes, measured from the reference point.
uint32_t MouseTravel(CursorPoint reference, CursorPoint now);
bool TravelWakes(CursorPoint reference, CursorPoint now, uint32_t threshold);

// The travel in pixels that a move must exceed to wake the saver: a jolt of the desk does not,
// a hand on the mouse does.
constexpr uint32_t kWakeThreshold = 4;

constexpr uint32_t kNoPasswordAskYet = 0xFFFFFFFF;
constexpr uint32_t kPasswordReaskMs = 200;

// Input that follows a refused password within 200 ms is refused without asking again.
// Tick counts wrap after 49.7 days; the unsigned difference stays right across the wrap.
bool PasswordAskTooSoon(uint32_t lastAsk, uint32_t now);
