/*
 * Turns an output name into a path and prints its lines, appends them at once, or holds them in
 * RunSetup.HeldOutputs for a commit. Held lines need a fixed order of calls: AppendOutput, then
 * AddHeldOutputs before the checkpoint commits, then HeldOutputsCommitted, which empties the list
 * once the outcome is decided. DropHeldOutputs abandons them instead.
 */
#include "records/output_names.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/process.h"
#include "records/checkpoint.h"
#include "screen/boxes.h"
#include "screen/files_programs.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/run_options.h"
#include "shared/run_setup.h"

namespace bb {

std::string OutputFilePath(std::string_view name) {
    if (name.find_first_of("\\/:") != std::string_view::npos) return std::string(name);
    // The folder is simply joined on, so WritePath must be empty or end in its separator. When it
    // is empty, "LPTLOG" becomes ".\LPTLOG" below.
    std::string path = ConfigSettings.WritePath + std::string(name);
    // A file whose name merely begins with "LPT" must not be taken for a
    // printer by the list printer further down.
    if (UCase(Left(path, 3)) == "LPT") path = ".\\" + path;
    return path;
}

namespace {

void TellOutputFailed(std::string_view name, std::string_view what) {
    std::vector<std::string>& told = RunSetup.OutputsFailed;
    // The upper-case key makes "box.txt" and "BOX.TXT" one output. It silences only the message:
    // later games still try to write.
    const std::string key = UCase(name);
    if (std::find(told.begin(), told.end(), key) == told.end()) {
        told.push_back(key);
        Beep();
        MessageBox("The " + std::string(what) + " could not be written to|" + OutputFilePath(name) +
                   "|This is told once; the run goes on without it.");
    }
}

bool WriteOutput(std::string_view name, const std::vector<std::string>& lines, std::string_view what) {
    if (plat::AppendTextLines(OutputFilePath(name), lines)) return true;
    TellOutputFailed(name, what);
    return false;
}

}  // namespace

bool AppendOutput(std::string_view name, const std::vector<std::string>& lines, std::string_view what) {
    if (plat::IsPrinterName(name)) return PrintLines(lines, false);
    if (RunSetup.HoldOutputs) {
        // True means held here, not written; a failure comes out only in HeldOutputsCommitted.
        RunSetup.HeldOutputs.push_back({std::string(name), std::string(what), lines});
        return true;
    }
    // The game's outputs are written after every game; one that cannot be
    // opened is skipped without stopping the run.
    return WriteOutput(name, lines, what);
}

void AddHeldOutputs(Checkpoint& cp) {
    for (const RunSetupRecord::HeldOutput& h : RunSetup.HeldOutputs) {
        // The bytes a text file of lines holds: each line and CR LF.
        std::vector<uint8_t> bytes;
        for (const std::string& line : h.Lines) {
            bytes.insert(bytes.end(), line.begin(), line.end());
            bytes.push_back('\r');
            bytes.push_back('\n');
        }
        // The list is left as it is, since an undecided commit must be able to offer the same
        // lines again.
        cp.AppendToFile(OutputFilePath(h.Name), std::move(bytes));
    }
}

void HeldOutputsCommitted(const Checkpoint& cp) {
    if (!cp.Decided()) return;
    const std::vector<std::string>& failed = cp.FailedAppends();
    for (const RunSetupRecord::HeldOutput& h : RunSetup.HeldOutputs)
        if (std::find(failed.begin(), failed.end(), OutputFilePath(h.Name)) != failed.end())
            TellOutputFailed(h.Name, h.What);
    // Lines that failed go too and are not tried again.
    RunSetup.HeldOutputs.clear();
}

std::vector<std::string> RunOutputFiles() {
    std::vector<std::string> files;
    for (const std::string* name :
         {&RunOptions.LineScoreFile, &RunOptions.BoxScoreFile, &RunOptions.ScoreCardFile, &ConfigSettings.StarBoxFile})
        if (IsSet(*name) && !plat::IsPrinterName(*name)) files.push_back(OutputFilePath(*name));
    return files;
}

// Games played again after going back produce their lines anew; held copies would double them.
void DropHeldOutputs() { RunSetup.HeldOutputs.clear(); }

}  // namespace bb
