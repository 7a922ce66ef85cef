// Adding a finished game to the run's statistics: the game result record, and
// every player's counters of the game added to his season records in the
// in-memory tables (saved later by SaveStatFiles), with the pitchers' rest
// bookkeeping and the batters' hitting streaks.
#pragma once

#include <cstdint>

namespace bb {

// Called once per finished game of a run that records statistics (StatFile
// set, the files opened). Appends the game result, then the batters (and,
// with the designated hitter, every pitcher used), the pitchers who pitched,
// the rest days of those who did not, and the fielders, team 1 then team 2.
// The game loop's batting team and batter (GameState.it, Ref) are left as
// they were, so what is drawn or written afterwards does not depend on
// whether statistics are kept.
void AccumulateGameStats();

// One batter's game added to his batting record (created when missing).
// Numbers that are not players of the team are skipped.
void UpdateBatterRecord(int32_t playerNo, int32_t team);
// One position's game of a fielder added to his fielding record (1..12).
void UpdateFielderRecord(int32_t playerNo, int32_t team, int32_t position);

// Rest days a pitcher needs after an outing of `outs` outs: a starter
// INT(1 + sqrt(ip * 3 / 4)), a reliever INT(sqrt(ip * 4) - 1.6) but at
// least 0, with ip = outs / 3 in single precision.
int32_t RestNeed(int32_t outs, bool starter);

}  // namespace bb
