// One event of the play engine played with scripted draws: every scripted
// draw must be used, no more are made, and the invariants of the game hold
// after it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bases.h"
#include "invariants.h"
#include "shared/basic.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"

namespace enginetest {

template <class F>
void PlayScripted(F&& event, const std::vector<float>& draws, bool plateAppearance = true) {
    bb::rng::ClearScript();
    bb::rng::Script(draws);
    InvariantChecker check;
    check.Before();
    const uint64_t before = bb::rng::DrawCount();
    event();
    EXPECT_EQ(bb::rng::DrawCount() - before, draws.size()) << "draws made";
    EXPECT_EQ(check.After(plateAppearance), "");
    bb::rng::ClearScript();
}

// The runners' batting slots on first, second and third: "4 0 7".
inline std::string Bases() {
    const bb::GameStateRecord& g = bb::GameState;
    return std::to_string(g.RunnerOnFirst) + " " + std::to_string(g.RunnerOnSecond) + " " +
           std::to_string(g.RunnerOnThird);
}

// The team has scored runs before the play, in the first inning, each run
// counted for its first batter and charged to the other team's starter, so
// that the score stays consistent for the invariants.
inline void GiveScore(int32_t team, int32_t runs) {
    bb::LineScore.TeamRuns[team] += runs;
    bb::LineScore.InningRuns.Add(team, 1, runs);
    bb::GameBattingLine.GameRuns(1, team) += runs;
    bb::GamePitchingLine.GameRunsAllowed(10, 3 - team) += runs;
}

}  // namespace enginetest
