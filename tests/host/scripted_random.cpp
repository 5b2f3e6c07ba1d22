/*
 * Stands in for the 15-bit generator: Rand15 hands out the scripted values in order, then the
 * fallback, and seeding does nothing.
 */
#include "scripted_random.h"

#include <deque>

#include "random.h"

static std::deque<int> script;
static int fallback = 0;

void ScriptRand15(std::initializer_list<int> values)
{
    script.assign(values);
}

size_t UnreadRand15()
{
    return script.size();
}

void SetRand15Default(int value)
{
    fallback = value;
}

void SeedRand15(uint32_t) {}

int Rand15()
{
    if (script.empty())
        return fallback;
    int value = script.front();
    script.pop_front();
    return value;
}
