#pragma once
// The savers compute in double precision, as the host build of their logic does: on the x87
// that means 53-bit precision control, with which Windows itself starts a thread, and not the
// 64 bits a C runtime's start-up leaves behind. With it every +, -, *, / and sqrt rounds as the
// IEEE double operation does, and the savers draw exactly what the host tests expect.

// The control word Windows gives a new thread: every exception masked, round to nearest,
// 53-bit precision.
constexpr unsigned short kDoublePrecisionControl = 0x027F;

inline void UseDoublePrecision()
{
#if defined(__i386__)
    const unsigned short control = kDoublePrecisionControl;
    __asm__ volatile("fldcw %0" : : "m"(control));
#endif
}

inline unsigned short FloatingPointControl()
{
    unsigned short control = 0;
#if defined(__i386__)
    __asm__ volatile("fnstcw %0" : "=m"(control));
#endif
    return control;
}
