#include "records/output_names.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/process.h"
#include "screen/boxes.h"
#include "screen/files_programs.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/run_setup.h"

namespace bb {

std::string OutputFilePath(std::string_view name) {
    if (name.find_first_of("\\/:") != std::string_view::npos) return std::string(name);
    std::string path = ConfigSettings.WritePath + std::string(name);
    // A file whose name merely begins with "LPT" must not be taken for a
    // printer by the list printer further down.
    if (UCase(Left(path, 3)) == "LPT") path = ".\\" + path;
    return path;
}

namespace {

bool WriteOutput(std::string_view name, const std::vector<std::string>& lines, std::string_view what) {
    if (plat::AppendTextLines(OutputFilePath(name), lines)) return true;
    std::vector<std::string>& told = RunSetup.OutputsFailed;
    const std::string key = UCase(name);
    if (std::find(told.begin(), told.end(), key) == told.end()) {
        told.push_back(key);
        Beep();
        MessageBox("The " + std::string(what) + " could not be written to|" + OutputFilePath(name) +
                   "|This is told once; the run goes on without it.");
    }
    return false;
}

}  // namespace

bool AppendOutput(std::string_view name, const std::vector<std::string>& lines, std::string_view what) {
    if (plat::IsPrinterName(name)) return PrintLines(lines, false);
    if (RunSetup.HoldOutputs) {
        RunSetup.HeldOutputs.push_back({std::string(name), std::string(what), lines});
        return true;
    }
    // The game's outputs are written after every game; one that cannot be
    // opened is skipped without stopping the run.
    return WriteOutput(name, lines, what);
}

void WriteHeldOutputs() {
    std::vector<RunSetupRecord::HeldOutput> held;
    held.swap(RunSetup.HeldOutputs);
    for (const RunSetupRecord::HeldOutput& h : held) WriteOutput(h.Name, h.Lines, h.What);
}

void DropHeldOutputs() { RunSetup.HeldOutputs.clear(); }

}  // namespace bb
