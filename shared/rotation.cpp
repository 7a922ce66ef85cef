/*
 * Holds the rotation table and converts one entry between its fields and its byte record. The
 * encoder and decoder each spell out the same offsets by hand, so a layout change must be made in
 * both.
 */
#include "shared/rotation.h"

#include "shared/basic.h"
#include "shared/byte_codec.h"

namespace bb {

RotationTableRecord RotationTable;
Table<float, 0, 2> PitcherStamina;

std::string RotationEntry::TrimmedName() const { return RTrim(NameText()); }

bool RotationEntry::operator==(const RotationEntry& o) const {
    if (Name != o.Name || Method != o.Method || SpotStarter != o.SpotStarter || Counter != o.Counter) return false;
    // The bound is inclusive, so slot 0 counts towards equality along with the starters in 1..5.
    for (int32_t k = 0; k <= RotationStarters; ++k)
        if (Slots[k] != o.Slots[k]) return false;
    return true;
}

void EncodeRotationEntry(const RotationEntry& e, std::span<uint8_t> out) {
    CheckRecordLength(out.size(), RotationEntry::kBytes);
    PutText(out, 0, e.Name);
    PutText(out, 12, e.Method);
    out[14] = static_cast<uint8_t>(e.SpotStarter);
    PutI16(out, 15, e.Counter);
    // Slot k goes to offset 17 + 2k: slot 0 at 17, slot 5 at 27, which fills the record to its
    // last byte.
    for (int32_t k = 0; k <= RotationStarters; ++k) PutI16(out, 17 + 2 * static_cast<size_t>(k), e.Slots[k]);
}

RotationEntry DecodeRotationEntry(std::span<const uint8_t> in) {
    CheckRecordLength(in.size(), RotationEntry::kBytes);
    RotationEntry e;
    GetText(in, 0, e.Name);
    GetText(in, 12, e.Method);
    e.SpotStarter = static_cast<char>(in[14]);
    e.Counter = GetI16(in, 15);
    for (int32_t k = 0; k <= RotationStarters; ++k) e.Slots[k] = GetI16(in, 17 + 2 * static_cast<size_t>(k));
    return e;
}

void ClearRotationTable() {
    RotationTable.Entries.Clear();
    RotationTable.RotationCount = 0;
}

}  // namespace bb
