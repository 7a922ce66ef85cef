// Starting other programs: always with an argument vector, never through a
// shell, so no text from a file or a user can change what a command does.
// A program that needs the terminal runs in the foreground with the terminal
// handed over; any other runs beside the game and is reaped later.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Splits a configured command into words at blanks; double or single quotes
// group words ("C:\Program Files\x" stays one word) and are removed; a
// backslash is an ordinary character (it is the game's path separator).
std::vector<std::string> SplitCommand(std::string_view command);

// The program's path when `name` is found: a name holding "/" is checked as
// given, any other is looked for on PATH. "" when absent or not executable.
std::string FindExecutable(std::string_view name);

enum class RunMode {
    Background,  // not waited for; standard input and output on /dev/null, own process group
    Foreground,  // the terminal is handed over (Out().Suspend/Resume) and the program waited for
};

// Starts argv[0] (looked up on PATH unless it holds "/") with the rest as its
// arguments. False when it could not be started. In the foreground, exitCode
// (when given) receives the program's exit status (128 + signal when killed).
bool StartProgram(const std::vector<std::string>& argv, RunMode mode, int* exitCode = nullptr);

// A background start that returns the child's process id (-1 on failure), for
// callers that end the program themselves (sound players).
int StartBackground(const std::vector<std::string>& argv);
// Ends a program started by StartBackground (its whole process group).
void StopBackground(int pid);

// Runs a configured command (SplitCommand) with `argument`, when not empty,
// as one more word; a terminal program (IsTerminalProgram) runs in the
// foreground, any other in the background.
bool RunCommand(std::string_view command, std::string_view argument);
// Editors and pagers that draw in the terminal, and the user's $VISUAL or $EDITOR.
bool IsTerminalProgram(std::string_view program);

// $VISUAL, $EDITOR, then nano and vi, the first found on PATH ("" if none).
std::string DefaultEditor();
// The desktop's document opener.
std::string DefaultOpener();

// A printer output name: "LPT1" to "LPT9" in any case (trailing blanks ignored).
bool IsPrinterName(std::string_view name);

// Prints a file through the `lp` command (for the "LPT..." outputs). Returns
// "" on success, else a message for the user.
std::string PrintFile(std::string_view path);

// The announcer program in the current directory: "narrovox" or, failing
// that, "prattlex", each with or without ".exe" (any case). Returns the path
// to start ("./narrovox") or "" when there is none.
std::string FindAnnouncer();

// Collects background children that have ended (no zombies).
void ReapChildren();

// Runs without a terminal (tests, scripts) record every start, program and
// arguments as given.
const std::vector<std::vector<std::string>>& StartedPrograms();
void ClearStartedPrograms();

}  // namespace plat
