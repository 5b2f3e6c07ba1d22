// The block copies and fills that the compiler's code calls by name (structure copies and
// zeroing, std::memcpy): the savers link no C library that would bring them. The string
// instructions are the x86's own block moves, fast on every processor from the 386 on.
#include <cstddef>

extern "C" {

void* memcpy(void* dest, const void* source, size_t count)
{
    void* d = dest;
    size_t words = count / 4;
    __asm__ volatile("rep movsl\n\t"
                     "movl %3, %%ecx\n\t"
                     "rep movsb"
                     : "+D"(d), "+S"(source), "+c"(words)
                     : "r"(count % 4)
                     : "memory");
    return dest;
}

void* memset(void* dest, int value, size_t count)
{
    void* d = dest;
    __asm__ volatile("rep stosb" : "+D"(d), "+c"(count) : "a"(value) : "memory");
    return dest;
}

}  // extern "C"
