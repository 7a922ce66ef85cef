// The pitch: a pickoff throw, a pitch-out, a bunt, a steal or hit-and-run, a
// wild pitch or passed ball, a long foul drive, or the plate appearance
// itself; then the play log entries and the screen after it.
#pragma once

#include "main/game_loop.h"

namespace bb {

GameStep PitchEvents();
GameStep AfterPitch();

// The batter's chance of striking out against the pitcher, by the odds ratio
// of their season rates in the fielding team's league; 0 when a rate cannot
// be formed.
float HitAndRunStrikeoutChance();

// The chance of a wild pitch on this pitch (runners on base): the pitcher's
// walk rate against his league's, halved with a runner on third; 0 when a
// rate cannot be formed.
float WildPitchChance();

}  // namespace bb
