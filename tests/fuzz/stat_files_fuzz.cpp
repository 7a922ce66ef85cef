// Fuzzed statistics files (game results, batting, pitching, fielding, in
// that order in the input): the statistics report of every section written
// from them, then the files opened as a run opens them, a player of the
// shipped league looked up and added, the season-to-date lines of both teams
// read, the tables saved and opened again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/team_file.h"
#include "fuzz/fuzz_support.h"
#include "records/save_stats.h"
#include "records/season_to_date.h"
#include "records/stat_files.h"
#include "records/stat_report.h"
#include "shared/config_settings.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/stat_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> files = fuzz::SplitFiles(data, size, 4);
    fuzz::StartInput();
    const char* const extensions[4] = {".STS", ".STB", ".STP", ".STF"};
    for (size_t i = 0; i < 4; ++i)
        if (!files[i].empty()) fuzz::WriteFile("FUZZ" + std::string(extensions[i]), files[i]);
    bb::StatReportChoices all;
    all.SplitLines = all.FieldingDetail = true;
    all.MinAtBats = 10;
    std::string report;
    bb::StatReport(fuzz::Folder() + "FUZZ", report, all);

    bb::RunOptions.StatFile = "FUZZ";
    if (!bb::OpenStatFiles()) return 0;

    // A shipped team, so that the season-to-date lines and new records have players.
    bb::ConfigSettings.DataPath = fuzz::ShippedDataFolder();
    bb::TeamInfo.TeamFile[1] = "25ABEA.DAT";
    bb::TeamInfo.TeamFile[2] = "25NANC.DAT";
    for (int32_t team = 1; team <= 2; ++team) bb::LoadTeam(team);
    bb::ConfigSettings.DataPath = fuzz::Folder();
    bb::LoadSIMData(1);
    bb::LoadSIMData(2);
    std::string key;
    for (int32_t team = 1; team <= 2; ++team) {
        if (!bb::PlayerStatKey(team, 1, key)) continue;
        bb::FindOrInsertBatterStat(key, 'R');
        bb::FindOrInsertFielderStat(key, 'R');
        if (bb::PlayerStatKey(team, 10, key)) bb::FindOrInsertPitcherStat(key, 'R');
    }
    bb::SaveStatFiles();
    bb::ClearStatTables();
    bb::OpenStatFiles();
    return 0;
}
