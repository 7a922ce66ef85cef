// The computer manager's turn before each plate appearance: what the fielding
// team and then the batting team want done. Nothing in the game changes
// here; the requests are set in StrategyFlags and the moves handed back for
// the game loop to carry out.
#pragma once

#include <cstdint>

namespace bb {

// Decides for the fielding team when the computer manages it (infield in,
// pitch-out, intentional walk, pitch-around, pitching change), then, unless a
// pitching change was called, for the batting team when the computer manages
// it (pinch hitter, bunt or squeeze, steal, hit-and-run, pinch runner).
// Flags are only ever set, never cleared. On return: substitute is the roster
// slot of the pinch hitter or pinch runner, 0 for none; reliever is 0 (the
// caller hands it to BULL1, which picks the pitcher); runner is the batting
// slot of the runner to replace, meaningful with PinchRunCalled. A run-time
// error is reported on the screen and the requests made so far stand.
void Manage(int32_t& substitute, int32_t& reliever, int32_t& runner);

}  // namespace bb
