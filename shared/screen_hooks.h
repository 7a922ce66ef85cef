// The entry points of the screens that a game and the set-up of a run open
// and that are built apart from the code that opens them: one table for the
// windows of a game's key loop, one for the set-up screens. A screen installs
// itself by setting its member (main/game_windows.h and main/setup_screens.h
// say what a missing one does). The tables live for the run of the program.
#pragma once

#include <cstdint>
#include <string_view>

namespace bb {

// What a confirmed quit asks of the game in progress.
enum class QuitChoice {
    PlayOn,     // the game goes on (perhaps marked to stop the run after it)
    MainMenu,   // the game is abandoned; back to the main menu
    EndProgram  // the game is abandoned and the program ends
};

struct GameWindowHooks {
    // "Q" during a game.
    QuitChoice (*QuitPending)() = nullptr;
};
extern GameWindowHooks GameWindows;

struct SetUpScreenHooks {
    // The statistics recording dialog of a game's set-up: false when it was
    // left with F3 (back to the main menu).
    bool (*StatsRecordingDialog)() = nullptr;
};
extern SetUpScreenHooks SetUpScreens;

}  // namespace bb
