// The starting rotations of every team met in a run, kept by team file name,
// and the stamina multiplier of each team's current pitcher.
//
// A rotation entry is the 29-byte record of the restart file ".ROT":
//   bytes 1-12  team file name, blank-padded, cut to 12 characters
//   bytes 13-14 method ("S5", "R3", "3", "12", "C" ...)
//   byte  15    "Y" when spot starters were on for the team, else " "
//   bytes 16-17 counter: the rotation position used last (0 = none yet)
//   bytes 18-29 six 16-bit slots, index 0..5; 1..5 are the starters' roster slots
// Integers are little-endian and signed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shared/fixed_text.h"
#include "shared/table.h"

namespace bb {

constexpr int32_t RotationNameWidth = 12;
constexpr int32_t RotationStarters = 5;

struct RotationEntry {
    static constexpr size_t kBytes = 29;

    FixedText<RotationNameWidth> Name;
    FixedText<2> Method;
    char SpotStarter = ' ';
    int16_t Counter = 0;
    Table<int16_t, 0, RotationStarters> Slots;

    // The name as stored (12 characters) and without its trailing blanks.
    std::string NameText() const { return Name.str(); }
    std::string TrimmedName() const;
    // Cut to 12 characters or padded with blanks.
    void SetName(std::string_view name) { Name.Set(name); }
    std::string MethodText() const { return Method.str(); }
    void SetMethod(std::string_view method) { Method.Set(method); }
    // The two method characters (a blank past the end of a short method).
    char Method1() const { return Method.c[0]; }
    char Method2() const { return Method.c[1]; }

    bool operator==(const RotationEntry& o) const;
};

// `out` and `in` must be exactly 29 bytes long (RunTimeError(9) otherwise).
void EncodeRotationEntry(const RotationEntry& e, std::span<uint8_t> out);
RotationEntry DecodeRotationEntry(std::span<const uint8_t> in);

// Entries 1..RotationCount are in use; entry 0 is never a team's entry.
struct RotationTableRecord {
    static constexpr int32_t kCapacity = 1500;
    Table<RotationEntry, 0, kCapacity> Entries;
    int32_t RotationCount = 0;
    RotationEntry& operator[](int32_t i) { return Entries[i]; }
    const RotationEntry& operator[](int32_t i) const { return Entries[i]; }
};
extern RotationTableRecord RotationTable;

// Per team 1 and 2: the multiplier the computer manager applies to the
// endurance of the team's current pitcher, drawn whenever a pitcher starts
// or comes in (about 0.8 to 2.1).
extern Table<float, 0, 2> PitcherStamina;

// A run starts without rotations.
void ClearRotationTable();

}  // namespace bb
