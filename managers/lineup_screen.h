// The human manager's line-up screen: the batting order and the bench with
// their season lines; two players exchanged (the batting order before the
// game, a substitution from the bench at any time), new automatic line-ups
// before the game, and the double switch after a pitching change.
#pragma once

#include <cstdint>

namespace bb {

// The screen for team 1 or 2. changed: a swap or a new line-up was made
// while it was open. The screen draws over what is shown and leaves it
// drawn: a caller that needs the screen back pushes it first.
void LineUp(int32_t team, bool& changed);

}  // namespace bb
