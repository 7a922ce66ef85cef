/*
 * Turns integers, floating-point numbers and fixed text into record bytes and back, lowest byte
 * first whatever the machine's own order. The 32-bit and floating-point accessors go through
 * GetU32 and PutU32, which join or split a value by shifts; 16-bit and text fields handle their
 * bytes directly.
 */
#include "shared/byte_codec.h"

#include "shared/table.h"

namespace bb {

namespace {

uint32_t GetU32(std::span<const uint8_t> b, size_t off) {
    CheckField(b.size(), off, 4);
    return static_cast<uint32_t>(b[off]) | static_cast<uint32_t>(b[off + 1]) << 8 |
           static_cast<uint32_t>(b[off + 2]) << 16 | static_cast<uint32_t>(b[off + 3]) << 24;
}

void PutU32(std::span<uint8_t> b, size_t off, uint32_t v) {
    CheckField(b.size(), off, 4);
    // Shifting by 0, 8, 16 and 24 stores 0x01020304 as 04 03 02 01.
    for (size_t i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

void ThrowFieldOutside() { throw RunTimeError(kErrSubscript, "record field outside its buffer"); }

void CheckRecordLength(size_t have, size_t want) {
    if (have != want) ThrowSubscript(static_cast<int>(have), static_cast<int>(want), static_cast<int>(want));
}

int16_t GetI16(std::span<const uint8_t> b, size_t off) {
    CheckField(b.size(), off, 2);
    // Passing through uint16_t keeps the bit pattern, so the last cast restores the sign: bytes FE
    // FF give 0xFFFE, which is -2.
    return static_cast<int16_t>(static_cast<uint16_t>(b[off] | (b[off + 1] << 8)));
}

int32_t GetI32(std::span<const uint8_t> b, size_t off) { return static_cast<int32_t>(GetU32(b, off)); }

float GetF32(std::span<const uint8_t> b, size_t off) {
    const uint32_t u = GetU32(b, off);
    float f;
    // Copies the bits unchanged; a cast would convert the integer's value instead.
    std::memcpy(&f, &u, 4);
    return f;
}

double GetF64(std::span<const uint8_t> b, size_t off) {
    CheckField(b.size(), off, 8);
    const uint64_t u = static_cast<uint64_t>(GetU32(b, off)) | static_cast<uint64_t>(GetU32(b, off + 4)) << 32;
    double d;
    std::memcpy(&d, &u, 8);
    return d;
}

std::string GetText(std::span<const uint8_t> b, size_t off, size_t len) {
    CheckField(b.size(), off, len);
    return std::string(reinterpret_cast<const char*>(b.data() + off), len);
}

void PutI16(std::span<uint8_t> b, size_t off, int16_t v) {
    CheckField(b.size(), off, 2);
    const auto u = static_cast<uint16_t>(v);
    b[off] = static_cast<uint8_t>(u);
    b[off + 1] = static_cast<uint8_t>(u >> 8);
}

void PutI32(std::span<uint8_t> b, size_t off, int32_t v) { PutU32(b, off, static_cast<uint32_t>(v)); }

void PutF32(std::span<uint8_t> b, size_t off, float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    PutU32(b, off, u);
}

void PutF64(std::span<uint8_t> b, size_t off, double v) {
    // Tests all eight bytes before storing any: with only four left, the low half would otherwise
    // be written before the second PutU32 threw.
    CheckField(b.size(), off, 8);
    uint64_t u;
    std::memcpy(&u, &v, 8);
    PutU32(b, off, static_cast<uint32_t>(u));
    PutU32(b, off + 4, static_cast<uint32_t>(u >> 32));
}

void PutText(std::span<uint8_t> b, size_t off, size_t len, std::string_view text) {
    CheckField(b.size(), off, len);
    for (size_t i = 0; i < len; ++i) b[off + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : ' ';
}

}  // namespace bb
