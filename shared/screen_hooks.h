// The entry points of the windows of a game's key loop that are built apart
// from the code that opens them. A window installs itself by setting its
// member (main/game_windows.h says what a missing one does). The table lives
// for the run of the program.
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

}  // namespace bb
