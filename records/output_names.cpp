#include "records/output_names.h"

#include "platform/files.h"
#include "platform/process.h"
#include "screen/files_programs.h"
#include "shared/basic.h"
#include "shared/config_settings.h"

namespace bb {

std::string OutputFilePath(std::string_view name) {
    if (name.find_first_of("\\/:") != std::string_view::npos) return std::string(name);
    std::string path = ConfigSettings.WritePath + std::string(name);
    // A file whose name merely begins with "LPT" must not be taken for a
    // printer by the list printer further down.
    if (UCase(Left(path, 3)) == "LPT") path = ".\\" + path;
    return path;
}

bool AppendOutput(std::string_view name, const std::vector<std::string>& lines) {
    if (plat::IsPrinterName(name)) return PrintLines(lines, false);
    // The game's outputs are written after every game; one that cannot be
    // opened is skipped without stopping the run.
    return plat::AppendTextLines(OutputFilePath(name), lines);
}

}  // namespace bb
