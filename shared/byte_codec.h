// Little-endian fields at unaligned offsets of a record's bytes: signed 16-
// and 32-bit integers, IEEE single and double, and fixed blank-padded text.
// Every access is checked against the buffer: a field that does not fit
// raises RunTimeError(9), never a read or write past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "shared/basic.h"
#include "shared/fixed_text.h"

namespace bb {

// Throws RunTimeError(9) unless n bytes at off lie inside a buffer of size
// bytes. The test is inline so that the optimiser sees that nothing after it
// runs for a field outside the buffer; the throw stays out of line.
[[noreturn]] void ThrowFieldOutside();
inline void CheckField(size_t size, size_t off, size_t n) {
    if (off > size || n > size - off) ThrowFieldOutside();
}
// Throws RunTimeError(9) unless a record's buffer is exactly want bytes long.
void CheckRecordLength(size_t have, size_t want);

int16_t GetI16(std::span<const uint8_t> buf, size_t off);
int32_t GetI32(std::span<const uint8_t> buf, size_t off);
float GetF32(std::span<const uint8_t> buf, size_t off);
double GetF64(std::span<const uint8_t> buf, size_t off);
// A text field of len bytes, as stored (blank padding kept).
std::string GetText(std::span<const uint8_t> buf, size_t off, size_t len);

void PutI16(std::span<uint8_t> buf, size_t off, int16_t v);
void PutI32(std::span<uint8_t> buf, size_t off, int32_t v);
void PutF32(std::span<uint8_t> buf, size_t off, float v);
void PutF64(std::span<uint8_t> buf, size_t off, double v);
// Stores text into a field of len bytes, cut or padded with blanks.
void PutText(std::span<uint8_t> buf, size_t off, size_t len, std::string_view text);

// A record's fixed text, byte for byte (zero bytes included).
template <size_t N, char U>
void GetText(std::span<const uint8_t> buf, size_t off, FixedText<N, U>& t) {
    CheckField(buf.size(), off, N);
    std::memcpy(t.c.data(), buf.data() + off, N);
}
template <size_t N, char U>
void PutText(std::span<uint8_t> buf, size_t off, const FixedText<N, U>& t) {
    CheckField(buf.size(), off, N);
    std::memcpy(buf.data() + off, t.c.data(), N);
}

}  // namespace bb
