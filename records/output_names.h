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

// Appends the held lines to their files (after a commit of the games they
// belong to), or forgets them (the run went back to its last save).
void WriteHeldOutputs();
void DropHeldOutputs();

}  // namespace bb
