// Values set once at start-up and the built-in tables every subsystem reads.
#pragma once

#include <cstdint>
#include <string>

#include "shared/table.h"

namespace bb {

constexpr int32_t TrueValue = -1;
constexpr int32_t FalseValue = 0;
constexpr int32_t RosterSlots = 51;
constexpr int32_t MaxPitcherSlot = 35;
constexpr int32_t KeyEsc = 27;
constexpr int32_t KeyF2 = -60;
constexpr int32_t KeyF3 = -61;
constexpr int32_t KeyF4 = -62;
inline const std::string EmptyString;
inline const std::string GlyphClose = "\xfe";
inline const std::string GlyphDot = "\xf9";
constexpr int32_t SchedSlotWidth = 28, SchedVisitorOffset = 1, SchedHomeOffset = 9, SchedOptionsOffset = 17;

struct StartupTablesRecord {
    std::string HomeDirectory;
    int32_t WindowsVersionClass = 0;
    // The console size chosen at start-up, before the configuration changes it.
    int32_t DefaultConsoleRows = 25, DefaultConsoleCols = 80;
    Table<std::string, 0, 11> PositionAbbrev;
    Table<std::string, 0, 10> FielderLocation;
    Table<std::string, 0, 15> ColorNames;
    Table<float, 0, 10> PositionChanceWeight;
    Table<float, 0, 10> LeagueFieldingPct;
    Table<int32_t, 0, 10> PitchesOnOut, PitchesOnHit, PitchesOnStrikeout, PitchesOnWalk;
    std::string AnthemPlayUS, AnthemPlayCanada, AnthemStopUS, AnthemStopCanada;
};
extern StartupTablesRecord StartupTables;

// Fills the built-in tables (everything but HomeDirectory and the anthem strings).
void FillBuiltInTables();

}  // namespace bb
