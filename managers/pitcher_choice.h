// The human's choice of pitchers before a game: one starting pitcher from a
// list of the staff's starters, or up to five starters stored as the team's
// rotation, which the later games of the run go on from.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

constexpr int32_t PitcherChoiceWidth = 60;

// The 60-character line of a pitcher in the list, and the list's header.
std::string PitcherChoiceLine(int32_t slot, int32_t team);
extern const std::string_view PitcherChoiceHeader;

// Team 1 or 2; rowOffset: the row of the box's top edge below OriginRow.
// chosen: the roster slot picked, 0 when the list was left without a pick.
void ChoosePitcher(int32_t team, int32_t rowOffset, int32_t& chosen);

// Collects up to five starters (the same one may be chosen more than once)
// and on OK stores them as the team's rotation. starter: the first of them,
// 0 when the human cancelled or confirmed an empty selection (then nothing
// is stored).
void ChooseRotation(int32_t team, int32_t& starter);

}  // namespace bb
