#pragma once
// What the fuzz targets share: reading numbers off the front of libFuzzer's bytes, text kept
// in a buffer of exactly its own size (so that a read past its end shows under
// AddressSanitizer), and the one way a target reports a broken promise.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// Prints what was broken and aborts, which libFuzzer records as a crash with the input.
#define FUZZ_CHECK(condition)                                                              \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)

// Numbers from the front of the input; once it runs out, zeros.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint8_t Byte() { return size_ > 0 ? (--size_, *data_++) : 0; }

    uint32_t Word()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Byte();
        return value;
    }

    int32_t Int() { return static_cast<int32_t>(Word()); }

    const uint8_t* rest() const { return data_; }
    size_t restSize() const { return size_; }

private:
    const uint8_t* data_;
    size_t size_;
};

// The bytes up to the first zero, as the C string a program would be given, in a buffer that
// ends with the terminator.
class ExactText {
public:
    ExactText(const uint8_t* data, size_t size)
    {
        const void* zero = std::memchr(data, 0, size);
        length_ = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - data) : size;
        bytes_.reset(new char[length_ + 1]);
        std::memcpy(bytes_.get(), data, length_);
        bytes_[length_] = '\0';
    }

    const char* begin() const { return bytes_.get(); }
    const char* terminator() const { return bytes_.get() + length_; }
    size_t length() const { return length_; }
    bool Holds(const char* p) const { return p >= begin() && p <= terminator(); }

private:
    std::unique_ptr<char[]> bytes_;
    size_t length_;
};
