// The main menu, where the program rests between runs: its loop, the menu
// itself, and the editing of the configuration file.
#pragma once

#include <string>

namespace bb {

// Each time round: the per-run state is reset, the menu is shown and the
// letter chosen is carried out. Returns only through ProgramEnd ("Q", Esc).
[[noreturn]] void MainMenuLoop();

// The menu: one of "M", "T", "S", "E", "A", "F", "P", "Q".
std::string MainMenu();

// The per-run state as the menu finds it each time round: no team managed
// by the computer, the statistics tables empty, DataPath as the program
// started with it.
void ResetForMainMenu();

// "P": the editor on "BASEBALL.CFG", then the question whether to apply the
// changes; "Y" reads the configuration again.
void EditConfiguration();

// "M" and "T": the tables a two-team run starts empty, then the team
// pickers and the game's set-up, and the run to its end.
void ManualOrTwoTeamRun();

}  // namespace bb
