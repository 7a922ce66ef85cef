// The won-lost table of the teams that have played in the run, the record of
// the table and of the restart data's standings file, and what the standings
// screen remembers of its last drawing.
#pragma once

#include <cstdint>
#include <span>

#include "shared/stat_records.h"
#include "shared/table.h"

namespace bb {

// 26 bytes: name (12) at 0, won and lost (i32) at 12 and 16, league letter at
// 20, division letter at 21, winning percentage x 1000 as four digits at 22.
struct StandingsEntry {
    static constexpr size_t kBytes = 26;
    FieldText<12> TeamName;
    int32_t Won = 0, Lost = 0;
    FieldText<1> League, Division;
    FieldText<4> Percentage;
    bool operator==(const StandingsEntry&) const = default;
};

// `out` and `in` must be exactly 26 bytes long (RunTimeError(9) otherwise).
void EncodeStandingsEntry(const StandingsEntry& e, std::span<uint8_t> out);
void DecodeStandingsEntry(std::span<const uint8_t> in, StandingsEntry& e);

struct StandingsTableRecord {
    static constexpr int32_t kCapacity = 1500;
    Table<StandingsEntry, 1, kCapacity> Entries;  // 1..StandingsCount
    int32_t StandingsCount = 0;
    // The standings screen's memory of what it drew last: the most leagues
    // shown, each league's divisions (leagues 0..3) and the highlight count
    // of the last Hi-Lites list.
    int32_t LeaguesShown = 0;
    Table<int32_t, 0, 3> StandingsLeagueTally;
    int32_t HighlightsShown = 0;

    StandingsEntry& operator[](int32_t i) { return Entries[i]; }
    const StandingsEntry& operator[](int32_t i) const { return Entries[i]; }
};
extern StandingsTableRecord StandingsTable;

// An empty table and a fresh screen memory: at the start of every run and on
// the way back to the main menu, so nothing of an earlier run is carried over.
void ClearStandings();

}  // namespace bb
