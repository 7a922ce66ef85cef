// Plays whole games of the fixture teams the way the game loop does around
// the outcome engine (batters faced, the play log, the at-bat, the next
// batter, the end of each half-inning and of the game), with the computer's
// strategy requests made at random, and checks the invariants after every
// plate appearance.
#pragma once

#include <string>

#include "engine/game_counters.h"
#include "engine/plate_appearance.h"
#include "engine/play_log.h"
#include "invariants.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"

namespace enginetest {

struct GameResult {
    int32_t plateAppearances = 0;
    std::string failures;  // broken invariants, with where they broke
};

inline bool GameOverAtHead() {
    const bb::GameStateRecord& g = bb::GameState;
    const auto& runs = bb::LineScore.TeamRuns;
    if (g.Inning > 40) return true;
    if (g.it == 2 && g.Inning >= bb::ConfigSettings.ScheduledInnings && runs[2] > runs[1]) return true;
    return g.it == 1 && g.Inning > bb::ConfigSettings.ScheduledInnings && runs[1] != runs[2];
}

// A tired starter gives way to the next pitcher at the head of a half-inning.
inline void ChangePitcherWhenTired() {
    using namespace bb;
    GameStateRecord& g = GameState;
    const int32_t current = TeamState.TeamCurrentPitcher[g.id];
    if (GamePitchingLine.GameOuts(current, g.id) < 18 || current >= 12) return;
    TeamState.TeamCurrentPitcher[g.id] = current + 1;
    TeamState.PitchersUsedCount[g.id] += 1;
    TeamState.PitchersUsed(TeamState.PitchersUsedCount[g.id], g.id) = current + 1;
    GamePitchingLine.PitchCount[g.id] = 0;
}

inline GameResult PlayGame(bool varyStrategy) {
    using namespace bb;
    GameStateRecord& g = GameState;
    GameResult result;
    InvariantChecker check;
    g.Inning = 1;
    g.it = 1;
    TeamState.BattingOrderPointer[1] = TeamState.BattingOrderPointer[2] = 0;
    for (;;) {
        g.id = 3 - g.it;
        if (GameOverAtHead()) return result;
        ResetHalfInning();
        SetInningColumn();
        PlayByPlay.PlayTextCount = 0;
        ChangePitcherWhenTired();
        g.ip = TeamState.TeamCurrentPitcher[g.id];
        ResetNewBatter();
        for (;;) {
            ResetEvent();
            PlayState.BuntFielder = RandomInt(4);
            if (varyStrategy) {
                const float a = Rnd(), b = Rnd(), c = Rnd();
                StrategyFlags.HitAndRunCalled = g.RunnerOnFirst != 0 && a < 0.15f;
                StrategyFlags.InfieldInCalled = g.RunnerOnThird != 0 && b < 0.3f;
                StrategyFlags.PitchAroundCalled = c < 0.04f;
            }
            GamePitchingLine.GameBattersFaced(g.ip, g.id) += 1;
            check.Before();
            ResolvePlateAppearance();
            NewCount();
            const bool voided = PlayState.PlateAppearanceVoided;
            if (!voided) LogPlay(g.it, g.Ref, " ", PlayState.ScoringNotation);
            GameBattingLine.GameAtBats(g.Ref, g.it) += 1;
            if (PitcherIsLeftHanded())
                GameBattingLine.GameAtBatsVsLeft(g.Ref, g.it) += 1;
            else
                GameBattingLine.GameAtBatsVsRight(g.Ref, g.it) += 1;
            PlayByPlay.PlayTextCount = 0;
            result.plateAppearances += 1;
            const std::string broken = check.After(!voided);
            if (!broken.empty())
                result.failures += "inning " + std::to_string(g.Inning) + " team " + std::to_string(g.it) +
                                   " after \"" + PlayState.ScoringNotation + "\":\n" + broken;

            if (g.Inning >= ConfigSettings.ScheduledInnings && g.it == 2 &&
                LineScore.TeamRuns[2] > LineScore.TeamRuns[1])
                return result;
            if (g.Outs > 2) {
                g.HalfLOB += RunnersOnBase();
                LineScore.TeamLeftOnBase[g.it] += g.HalfLOB;
                break;
            }
            ResetNewBatter();
        }
        if (g.it == 2) g.Inning += 1;
        g.it = 3 - g.it;
    }
}

}  // namespace enginetest
