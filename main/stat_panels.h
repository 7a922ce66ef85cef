// The batter's and the pitcher's statistics panels of the game screen, with
// the batter's season-to-date figures the outcome engine reads, the game
// number of a run, the era-normalisation note, the batter's tag, the full
// redraw of the game screen, and the human manager's warm-up prompt.
#pragma once

#include <cstdint>

namespace bb {

// " Game: n of m" of a run (nothing outside runs of several games).
void ShowGameTitle();

// "NORM YR/L = ..." while cross-era normalisation is on.
void ShowNormalizationNote();

// The batter's season-to-date at-bats, hits and home runs (this game's
// included) into PlayState.BatterSimAB/BatterSimHits/BatterSimHR, and Ref :=
// the batter's player number; all 0 without a statistics file. Must run
// before every plate appearance; draws nothing and allocates nothing, so a
// quick-play game calls it alone.
void ComputeBatterSimFigures();

// Both panels (when the game screen is on), after ComputeBatterSimFigures.
void DrawStatPanels();

// The batter's tag beside home plate, on the side he bats from; erased in quick play.
void ShowBatterTag();

// Redraws the whole game screen.
void RefreshGameScreen();

// A human manager's team at bat with nobody throwing in the bullpen is asked
// (up to three times) to get someone up.
void EnsureBullpenThrowing();

}  // namespace bb
