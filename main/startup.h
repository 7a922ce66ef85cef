// Program start-up: the built-in tables, the console add-on, the seed, the
// console size, the required files, and the console window with its log.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

// The whole program: start-up, the configuration, the title screen and the
// menus. Returns the process exit code.
int ProgramMain(int argc, char** argv);

// The console size for a Windows version, and the version class that goes with it.
struct ConsoleSizeChoice {
    int32_t rows = 25, cols = 80, versionClass = 0;
};
ConsoleSizeChoice ConsoleSizeForVersion(int32_t major, int32_t minor);

// Everything before the configuration is read. Ends the program (exit code 1)
// when a required file is missing.
void StartUp();
// HomeDirectory and the four anthem command strings.
void SetHomeDirectory(const std::string& directory);
// The message for the first required file missing from the current
// directory, or "" when both are there.
std::string MissingRequiredFileMessage();

// Sizes, titles and decorates the console window; called before every box
// that start-up and the configuration reader show.
void SetUpConsoleWindow();
// The console window, the origin of the design, the start-up log, the
// play-by-play catalogue and the blank background page.
void InitialiseConsole();

}  // namespace bb
