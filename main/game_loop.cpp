/*
 * Runs a game as a chain of steps: each step function returns the step to run next, and PlayGame
 * repeats this until GameStopped accepts the result. BeginInnings has to come first, since it
 * resets the inning, the batting order pointers and the loop's flags.
 */
#include "main/game_loop.h"

#include "main/batter_up.h"
#include "main/half_inning.h"
#include "main/manager_key_loop.h"
#include "main/manager_turn.h"
#include "main/pitch_events.h"
#include "platform/console.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"

namespace bb {

GameStep RunGameStep(GameStep step) {
    switch (step) {
        case GameStep::InningHead: return InningHead();
        case GameStep::HalfInningHead: return HalfInningHead();
        case GameStep::BatterUp: return BatterUp();
        case GameStep::KeyLoop: return ManagerKeyLoop();
        case GameStep::ManagerTurn: return ComputerManagerTurn();
        case GameStep::PitchEvents: return PitchEvents();
        case GameStep::AfterPitch: return AfterPitch();
        case GameStep::AfterPlay: return AfterPlay();
        case GameStep::GameOver:
        case GameStep::QuitToMenu:
        case GameStep::QuitProgram: break;
    }
    // The three closing steps have no function here and come back unchanged, so calling this with
    // one of them does not advance the game.
    return step;
}

void BeginInnings() {
    // Nobody can answer a human manager's keys in a run without a terminal.
    if (plat::NonInteractiveRun()) ComputerManagesBoth();
    TeamState.BattingOrderPointer.Clear();
    GameState.Inning = 1;
    GameLoop.AnthemPlayed = false;
    GameLoop.ScoreboardCleared = false;
    GameLoop.ManagerHalfInningCode = 0;
    GameLoop.SkipManageOnce = false;
}

GameResult PlayGame() {
    BeginInnings();
    GameStep step = GameStep::InningHead;
    while (!GameStopped(step)) step = RunGameStep(step);
    GameResult result;
    result.Stop = step;
    // EndOfGame runs only for a game played to its end; after either way of quitting, After keeps
    // its initial value.
    if (step == GameStep::GameOver) result.After = EndOfGame();
    return result;
}

}  // namespace bb
