// Who can play a field position, as the line-up moves judge it.
#pragma once

#include <cstdint>
#include <string_view>

namespace bb {

// The position a player's card gives him covers the position asked for: a
// catcher only catches; a third baseman also plays first; a shortstop also
// plays second and third; any outfielder plays all three outfield places.
bool FitsByCardPosition(int32_t position, int32_t cardPosition);

// The player in a slot can play the position: one of his listed positions
// when he has a first listed position, else by his own line-up position.
bool CanPlay(int32_t slot, int32_t team, int32_t position);

// The player of that name has pitched for the team in this game.
bool PitchedInGame(std::string_view name, int32_t team);

}  // namespace bb
