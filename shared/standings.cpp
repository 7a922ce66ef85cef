// The one instance of the standings table, and its byte form.
#include "shared/standings.h"

#include <cstring>

namespace bb {

StandingsTableRecord StandingsTable;

namespace {
void CheckLength(size_t n) {
    if (n != StandingsEntry::kBytes) ThrowSubscript(static_cast<int>(n), 26, 26);
}
void PutI32(std::span<uint8_t> b, size_t off, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (size_t k = 0; k < 4; ++k) b[off + k] = static_cast<uint8_t>(u >> (8 * k));
}
int32_t GetI32(std::span<const uint8_t> b, size_t off) {
    uint32_t u = 0;
    for (size_t k = 0; k < 4; ++k) u |= static_cast<uint32_t>(b[off + k]) << (8 * k);
    return static_cast<int32_t>(u);
}
template <size_t N>
void PutText(std::span<uint8_t> b, size_t off, const FieldText<N>& t) {
    std::memcpy(b.data() + off, t.c.data(), N);
}
template <size_t N>
void GetText(std::span<const uint8_t> b, size_t off, FieldText<N>& t) {
    std::memcpy(t.c.data(), b.data() + off, N);
}
}  // namespace

void EncodeStandingsEntry(const StandingsEntry& e, std::span<uint8_t> out) {
    CheckLength(out.size());
    PutText(out, 0, e.TeamName);
    PutI32(out, 12, e.Won);
    PutI32(out, 16, e.Lost);
    PutText(out, 20, e.League);
    PutText(out, 21, e.Division);
    PutText(out, 22, e.Percentage);
}

void DecodeStandingsEntry(std::span<const uint8_t> in, StandingsEntry& e) {
    CheckLength(in.size());
    GetText(in, 0, e.TeamName);
    e.Won = GetI32(in, 12);
    e.Lost = GetI32(in, 16);
    GetText(in, 20, e.League);
    GetText(in, 21, e.Division);
    GetText(in, 22, e.Percentage);
}

void ClearStandings() { StandingsTable = StandingsTableRecord{}; }

}  // namespace bb
