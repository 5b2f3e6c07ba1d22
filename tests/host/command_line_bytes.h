#pragma once
// What a command line's bytes are to the platform, for tests that check the shell's reading of
// them byte by byte.

// A stepper for a double-byte code page: a lead byte takes its trail byte with it, unless the
// trail is the terminator, as the platform's CharNextA does.
inline const char* StepDoubleByte(const char* text)
{
    if (*text == '\0')
        return text;
    unsigned char c = static_cast<unsigned char>(*text);
    bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    return lead && text[1] != '\0' ? text + 2 : text + 1;
}

inline bool IsSeparator(char c)
{
    return c != '\0' && static_cast<unsigned char>(c) <= 0x20;
}
