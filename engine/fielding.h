// How sure-handed a fielder is, and which fielder a batted ball goes to.
#pragma once

#include <cstdint>

#include "shared/slots.h"

namespace bb {

// The success rating (about 0.6..0.999) of the fielding team's player in a
// roster slot, at the position he plays now.
float FieldingRating(RosterSlot slot);

// The player's fielding average pct, measured over the positions he played
// in the season (chance weights times w), carried over to his present position.
float PositionFieldingPct(RosterSlot slot, float pct, float w);

// The share (0.38..0.78) of balls in play hit to the left side for the
// current batter and pitcher: a strikeout pitcher gets later swings.
float LeftSideShare();

// The infielder (1..6) who fields a ground ball, and the outfielder (7..9)
// under a ball in the air; each draws its own random numbers.
int32_t GroundBallFielder(float share);
int32_t FlyBallFielder(float share);

}  // namespace bb
