// Runner advancement and scoring. Runs score only here: every play moves
// the runners already on base through Advance, and the home-run batter's own
// run goes through the same scoring core, which keeps the score, the line
// score, the runs batted in, the runs and earned runs, the pitchers of record
// and the half-inning's runs.
#pragma once

#include <cstdint>

#include "shared/slots.h"

namespace bb {

// Moves the runner on first, second and third the given number of bases, in
// the order third, second, first. First: 1 to second, 2 to third, 3 home;
// second: 1 to third, 2 home; third: any count home; 0 stays. A count for an
// empty base is ignored; the batter is never moved here. Callers give counts
// such that no runner lands on a base whose runner stays.
//
// In the last scheduled inning or later, once the home team leads, a further
// runner does not score and this call moves nobody else (the game is over),
// unless the play is a home run. With three outs a runner from third does not
// score: he leaves the base and counts as left on base.
void Advance(int32_t first, int32_t second, int32_t third);

// Announces a runner about to score (a handler that narrates the run itself),
// so that Advance does not announce the runs of this plate appearance again.
void AnnounceRunScores(BatSlot runner);

// The home-run batter's own run: everything a scoring runner gets, with the
// batter's run batted in and the run charged to the current pitcher.
void ScoreHomeRunBatter();

}  // namespace bb
