#include "records/series_file.h"

#include <algorithm>

#include "platform/files.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/run_options.h"

namespace bb {

std::string SeriesFilePath() { return ConfigSettings.DataPath + RunOptions.SeriesFile; }

int32_t SeriesLineGames(std::string_view line) {
    if (Trim(line).empty()) return 0;
    const std::string u = UCase(line);
    const int at = InStr(u, "/N:");
    if (at == 0) return 1;
    return std::max(0, ValInt(Mid(u, at + 3)));
}

int32_t CountSeriesGames() {
    const std::string path = SeriesFilePath();
    if (!plat::FileExists(path)) return 0;
    plat::TextReader reader(path);
    int32_t count = 0;
    std::string line;
    // Two lines of "/N:2000000000" are more games than a count holds: it stays at the top.
    while (reader.ReadLine(line)) AddToCount(count, SeriesLineGames(line));
    return count;
}

}  // namespace bb
