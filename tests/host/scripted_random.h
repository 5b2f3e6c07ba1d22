#pragma once
// Tests decide what the 15-bit generator yields: the next values come from this script.
#include <cstddef>
#include <initializer_list>

void ScriptRand15(std::initializer_list<int> values);
// How many scripted values are still unread.
size_t UnreadRand15();
// Values given when the script has run out.
void SetRand15Default(int value);
