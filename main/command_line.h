// The command line and the automatic start of a run it may name.
#pragma once

namespace bb {

// Applies the command-line options over the configuration, once at start-up
// (a configuration read again from the main menu does not apply them again).
// A command line of one "/CMD:" token takes its options from the first line
// of that file instead (when the file exists).
void ParseCommandLine(int argc, char** argv);
// Applies the kept command line (RunSetup.CommandLineText).
void ParseCommandLine();

// Starts the run the options name: a schedule ("/SCH:"), a series ("/SER:")
// or two teams ("/V:" and "/H:"); otherwise the title screen and the main
// menu. Without a terminal every team is managed by the computer, and the
// program ends where it would go to the main menu (code 0 after a completed
// run, 1 after an error).
void AutoStart();

// The run the options name (a schedule, a series, or two teams), from its
// start to the main menu. False when it could not start: the user has been
// told and the run's state is reset for the main menu.
bool PlayNamedRun();

}  // namespace bb
