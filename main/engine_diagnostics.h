// The displays of the engine tallies: the pitch-count line in the corner of
// the game screen, the pitch-count pop-up before a pitching change, and the
// tally screen of a "/DEBUG" run. The record and its reset live in
// shared/engine_diagnostics.h.
#pragma once

#include <cstdint>

namespace bb {

// The current pitcher's pitches as a per cent of his endurance, rounded; 0
// when his endurance is 0 or the team has no pitcher.
int32_t PitchCountPercent(int32_t team);

// "(p%)" of the fielding team's pitcher on the bottom row, 17 columns left of
// the right edge, padded to six characters.
void ShowPitchCountLine();

// "Current pitcher's pitch-count: c  (p%)" in a pop-up that waits for a key.
void ShowPitcherPitchCount(int32_t team);

// The tally screen; waits for a key and clears the screen afterwards. On a
// console too small for it, what does not fit (the rows from 25 on, lines
// too wide) follows on a second screen after the first key.
void PrintEngineTallies();

}  // namespace bb
