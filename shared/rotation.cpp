#include "shared/rotation.h"

#include "shared/basic.h"

namespace bb {

RotationTableRecord RotationTable;
Table<float, 0, 2> PitcherStamina;

namespace {

void PutInt16(uint8_t* p, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u & 0xff);
    p[1] = static_cast<uint8_t>(u >> 8);
}

int16_t GetInt16(const uint8_t* p) { return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8))); }

template <size_t N>
void SetFixed(std::array<char, N>& a, std::string_view s) {
    a.fill(' ');
    for (size_t i = 0; i < N && i < s.size(); ++i) a[i] = s[i];
}

}  // namespace

std::string RotationEntry::TrimmedName() const { return RTrim(NameText()); }

void RotationEntry::SetName(std::string_view name) { SetFixed(Name, name); }

void RotationEntry::SetMethod(std::string_view method) { SetFixed(Method, method); }

bool RotationEntry::operator==(const RotationEntry& o) const {
    if (Name != o.Name || Method != o.Method || SpotStarter != o.SpotStarter || Counter != o.Counter) return false;
    for (int32_t k = 0; k <= RotationStarters; ++k)
        if (Slots[k] != o.Slots[k]) return false;
    return true;
}

void EncodeRotationEntry(const RotationEntry& e, uint8_t* out) {
    for (size_t i = 0; i < e.Name.size(); ++i) out[i] = static_cast<uint8_t>(e.Name[i]);
    out[12] = static_cast<uint8_t>(e.Method[0]);
    out[13] = static_cast<uint8_t>(e.Method[1]);
    out[14] = static_cast<uint8_t>(e.SpotStarter);
    PutInt16(out + 15, e.Counter);
    for (int32_t k = 0; k <= RotationStarters; ++k) PutInt16(out + 17 + 2 * k, e.Slots[k]);
}

RotationEntry DecodeRotationEntry(const uint8_t* in) {
    RotationEntry e;
    for (size_t i = 0; i < e.Name.size(); ++i) e.Name[i] = static_cast<char>(in[i]);
    e.Method[0] = static_cast<char>(in[12]);
    e.Method[1] = static_cast<char>(in[13]);
    e.SpotStarter = static_cast<char>(in[14]);
    e.Counter = GetInt16(in + 15);
    for (int32_t k = 0; k <= RotationStarters; ++k) e.Slots[k] = GetInt16(in + 17 + 2 * k);
    return e;
}

void ClearRotationTable() {
    RotationTable.Entries.Clear();
    RotationTable.RotationCount = 0;
}

}  // namespace bb
