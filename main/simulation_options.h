// The forms that set up computer-managed runs: "Simulation Options" of a
// two-team run (how many games and each team's line-up choices) and "More
// Simulation Options" of two-team, schedule and series runs.
#pragma once

#include <cstdint>

#include "screen/forms.h"

namespace bb {

inline constexpr int32_t SimulationOptionsFieldCount = 8;

// The "Simulation Options" box rowOffset rows below the origin, its layout
// and proposed answers in fields.
void ShowSimulationOptions(int32_t rowOffset, FormFields& fields);

// Runs the form from startField until every answer passes; the answers stay
// in fields: 1 the number of games, 2 and 3 the visitor's and the home
// team's automatic line-up, 4 and 5 their batting-order option ("Y", "N",
// "C" or "F"), 6 the designated hitter, 7 the automatic runner, 8 spot
// starters.
void EditSimulationOptions(FormFields& fields, int32_t startField);

// "More Simulation Options" rowOffset rows below the origin: draws, runs,
// checks and applies; F3 leaves it and changes nothing. In the two-team run
// ("T") the line-up and batting-order answers are neither shown nor applied.
void MoreSimulationOptions(int32_t rowOffset, FormFields& fields);

}  // namespace bb
