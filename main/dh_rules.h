// Whether a game uses a designated hitter and whether extra innings start
// with an automatic runner: the one-letter answers RunOptions.DHOption and
// RunOptions.AutoRunnerOption turned into GameState.DHInUse and
// GameState.AutoRunnerInUse, by the home team's league and season where the
// answer is "H".
#pragma once

#include <string>

namespace bb {

// The proposed answers of the questions: "H" in a schedule or series run,
// otherwise what the home team's league did in its season ("Y" or "N").
std::string DHDefault();
std::string AutoRunnerDefault();

// Sets DHInUse from DHOption and puts a designated hitter into both line-ups
// or takes him out.
void SetDHRule();
// Sets AutoRunnerInUse from AutoRunnerOption.
void SetAutoRunnerRule();

// The two questions of the schedule and series set-up; each sets its option.
void AskDesignatedHitter();
void AskAutoRunner();

// For each team, the current pitcher bats in the pitcher's batting slot
// (slot 9 when no slot holds position 1).
void PitchersToBattingSlots();

}  // namespace bb
