// Show pieces of the game screen: the flashing HOME RUN banner, the fireworks
// that may follow it, and the summary shown between half-innings.
#pragma once

#include <cstdint>

namespace bb {

// The block-letter banner with the batter's name, over the middle of the
// field; fireworks after it when the configuration asks for them. Nothing is
// erased: the caller pushed the screen before and pops it afterwards.
void HomeRunBanner();

// Bursts of rings at random places on the console, left standing.
void ShowFireworks(int32_t bursts);

// Runs, hits, errors and runners left on base of the half-inning, and the
// score, from (row, col) on.
void ShowInningSummary(int32_t row, int32_t col);

}  // namespace bb
