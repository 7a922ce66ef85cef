// The windows a game opens from its key loop and manager turn: quitting, the
// line-up screens, defensive positioning and the roster table. The game loop
// reaches them only through these entry points, so it does not depend on how
// they draw. Of those a screen installs, an entry point does nothing and
// reports "no change" until it is installed.
#pragma once

#include <cstdint>
#include <string_view>

#include "shared/screen_hooks.h"

namespace bb {

// The entry points as the game loop calls them.
QuitChoice AskQuitPending();
// The human line-up screen of a team; changed: a swap was made.
void OpenLineUp(int32_t team, bool& changed);
// The defensive positioning window, rowOffset rows below the origin.
void OpenDefensivePositioning(int32_t rowOffset, int32_t team);
// A team's roster table inside the line-up box the caller drew, scrolled
// by the user until Enter or Esc.
void ShowRosterTable(int32_t team, int32_t top, int32_t left, int32_t bottom, int32_t right);

}  // namespace bb
