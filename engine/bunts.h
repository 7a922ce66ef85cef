// The pitch on which the batter bunts: a sacrifice, a bunt hit or a squeeze.
#pragma once

namespace bb {

// Plays the bunt pitch the game loop takes up when the bunt is requested
// (StrategyFlags.BuntCalled): a pitch-out that makes the batter pull the bat
// back, a bunt base hit, the batter thrown out when nothing can be
// sacrificed, the squeeze with a runner on third, or the sacrifice. Records
// its own outs (also the pitcher's), batters faced and sacrifice hits. Has an
// error trap: a failure is reported and the play stays as far as it got.
void BUNT();

}  // namespace bb
