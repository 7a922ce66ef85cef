// Starting pitchers from the teams' rotations, spot starters, and the
// stamina draw of a pitcher who starts or comes in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bb {

// Index 1..RotationCount of the team's rotation entry, 0 when it has none.
// Names are compared in the 12-character form an entry stores them in.
int32_t FindRotation(std::string_view name);

// Spot starters are on for team 1 or 2 ("Y" for both, or for that team).
bool SpotStartersOn(int32_t team);

// starter: the roster slot of the day's starting pitcher of team (1 or 2),
// from its rotation, which is created on first use. overwrite "Y" stores
// method in the entry for the later games of the run.
void AutoPitcher(int32_t team, std::string_view method, std::string_view overwrite, int32_t& starter);

// Chooses and installs the starting pitchers of team 1 and then team 2,
// consuming the one-time methods.
void GetStartingPitchers();

// Draws PitcherStamina of the team's current pitcher.
void RollPitcherStamina(int32_t team);

}  // namespace bb
