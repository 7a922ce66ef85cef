// The command line and the automatic start of a run it may name.
#pragma once

namespace bb {

// Applies the command-line options over the configuration (after every read).
void ParseCommandLine(int argc, char** argv);
// Starts the run the options name, or shows the title screen and enters the
// main menu.
void AutoStart();

}  // namespace bb
