// The game loop: one driver over the sections of a game, each of which does
// its part of one pass and names the section that follows. The loop never
// grows the call stack as the game goes on: a pass that restarts, the next
// batter and the next half-inning are all just the next section.
#pragma once

#include "main/end_of_game.h"
#include "main/game_windows.h"

namespace bb {

enum class GameStep {
    InningHead,      // the game may be over; otherwise the top half follows
    HalfInningHead,  // resets, the fielding team's line-up check, the anthem, the automatic runner
    BatterUp,        // the panels, the scoreboard, the batter's introduction (the restart point)
    KeyLoop,         // the managers' keys
    ManagerTurn,     // the computer's decisions and the requested moves
    PitchEvents,     // the pitch and what happens on it
    AfterPitch,      // the play log, the screen, the pause
    AfterPlay,       // walk-off, three outs, or the next batter
    // Where a game stops; RunGameStep hands these back unchanged.
    GameOver,     // EndOfGame follows
    QuitToMenu,   // abandoned; back to the main menu
    QuitProgram,  // abandoned; the program ends
};

// A step at which the game has stopped.
constexpr bool GameStopped(GameStep s) {
    return s == GameStep::GameOver || s == GameStep::QuitToMenu || s == GameStep::QuitProgram;
}

// Runs one section and returns the next.
GameStep RunGameStep(GameStep step);

// The start of every game's play: the batting-order pointers cleared,
// Inning 1, the anthem not yet played, the scoreboard's columns not yet
// cleared; in a run without a terminal the computer manages both teams. The
// teams, line-ups and starting pitchers are set already.
void BeginInnings();

struct GameResult {
    GameStep Stop = GameStep::GameOver;        // GameOver, QuitToMenu or QuitProgram
    AfterGame After = AfterGame::ContinueRun;  // what EndOfGame said (GameOver only)
};

// Plays one whole game from the first inning to its end, EndOfGame included
// (not for a game abandoned by quitting).
GameResult PlayGame();

}  // namespace bb
