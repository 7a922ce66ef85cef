// The base hits. HitSingle, HitDouble, HitTriple and HomeRun are declared
// with the other plays in engine/plays.h; here are the helpers they share.
#pragma once

#include <cstdint>

#include "shared/slots.h"

namespace bb {

// The outfielder who backs up an infielder on a ball that gets through: the
// centre fielder when the ball goes up the middle; otherwise the left fielder
// behind the third baseman and the shortstop, the right fielder behind the
// first and the second baseman, the centre fielder behind the pitcher and the
// catcher. Any other position is its own backer.
int32_t BackingOutfielder(int32_t position, bool upTheMiddle);

// Narrates an extra-base hit that clears the bases (a triple, an
// inside-the-park home run) fielded by the outfielder in WhoAtPos, whose
// roster slot is fielder, and announces the run of each runner on base.
// Moves no runner. Called only when plays are shown.
void AnnounceRunnersScore(RosterSlot fielder);

}  // namespace bb
