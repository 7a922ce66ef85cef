// The players' season-to-date figures for the game being played, copied from
// the statistics tables when the game starts: batting figures by player number
// 0..51, pitching figures by pitcher number 10..MaxPitcherSlot, per team.
#pragma once

#include <cstdint>

#include "shared/roster.h"

namespace bb {

struct SimLineRecord {
    PlayerTable<int32_t> SimGames, SimAtBats, SimHits, SimWalks, SimStrikeouts, SimHomeRuns, SimRBI, SimHitStreak;
    PitcherTable<float> SimInnings;  // whole innings + further outs / 3
    PitcherTable<int32_t> SimWins, SimLosses, SimHitsAllowed, SimEarnedRuns, SimWalksAllowed, SimStrikeoutsPitched,
        SimSaves;
    // Rest days the pitcher still needs today (0..4) as loaded; the warm-up and
    // the bullpen change its sign during the game.
    PitcherTable<int32_t> RestDays;
};
extern SimLineRecord SimLine;

// Empties every figure of both teams (before each game).
void ClearSimLine();

}  // namespace bb
