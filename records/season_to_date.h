// The players' season-to-date figures during a run that records statistics:
// the per-game copy in SimLine (shared/sim_line.h) and the look-ups over the
// statistics tables. In a run without statistics the tables are empty and
// every figure is 0.
#pragma once

#include <cstdint>

#include "shared/stat_records.h"

namespace bb {

// Rest days the pitcher of this record still needs today, 0..4: the days owed,
// less the days since his last appearance in a schedule run (the day of that
// game does not count, today does).
int32_t RestDaysNeeded(const PitcherStatRecord& rec);

// Fills the team's SimLine from the statistics tables, slot by slot; a bench
// that ends early (an empty name after the pitchers) ends the loading.
void LoadSIMData(int32_t team);

// Rest days still needed by the pitcher in a roster slot (0..4).
int32_t PitcherRestDays(int32_t slot, int32_t team);

// Wins, losses, saves and earned run average of a team's player number; all 0
// without statistics or without a record, ERA 0 below one whole inning.
void GetSimPitcherRecord(int32_t team, int32_t playerNo, int32_t& wins, int32_t& losses, int32_t& saves, float& era);

// Runs created per 27 outs, at most 99.99; 0 without plate appearances or outs.
float RunsCreated27(int32_t ab, int32_t h, int32_t doubles, int32_t triples, int32_t hr, int32_t bb, int32_t hbp,
                    int32_t sh, int32_t sf, int32_t sb, int32_t cs, int32_t gidp);

}  // namespace bb
