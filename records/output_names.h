// Where the game's outputs go: the box score, score card, line score and star
// box names of the run. "LPT1" to "LPT9" (any case) are printers
// (plat::IsPrinterName); a name that holds a folder (typed by the user) is
// used as given; any other name is a file in the write folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bb {

// The file an output name stands for (not meaningful for a printer).
std::string OutputFilePath(std::string_view name);
// Sends the lines to a printer name (through the list work file), or appends
// them to the output file, creating it; while RunSetup.HoldOutputs is set, a
// file's lines are held until WriteHeldOutputs. `what` names the output for
// the user ("box score"): a file that cannot be written is told once per run
// (RunSetup.OutputsFailed), and the run goes on. False when the lines could
// not be written; a printer that cannot print is reported to the user.
bool AppendOutput(std::string_view name, const std::vector<std::string>& lines, std::string_view what = "game output");

class Checkpoint;

// The held lines go into the commit that holds their games: it appends them
// to their files, so that a crash leaves them there exactly when it leaves
// the games counted.
void AddHeldOutputs(Checkpoint& cp);
// After that commit: once it is decided the lines are written (a file that
// could not be written is told once per run); otherwise they stay held for
// the next try.
void HeldOutputsCommitted(const Checkpoint& cp);
// Forgets the held lines (the run went back to its last save).
void DropHeldOutputs();
// The files the run's outputs go to (printers left out): the only files a
// recovery may cut back the lines of an unfinished commit in.
std::vector<std::string> RunOutputFiles();

}  // namespace bb
