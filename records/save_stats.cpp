// Saving the statistics tables.
#include "records/save_stats.h"

#include <array>
#include <string>
#include <vector>

#include "platform/files.h"
#include "records/stat_files.h"
#include "screen/boxes.h"
#include "shared/config_settings.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

template <class Rec>
std::vector<uint8_t> TableBytes(const StatTable<Rec>& t) {
    const int32_t n = t.RecordCount();
    std::vector<uint8_t> bytes(static_cast<size_t>(n + 1) * Rec::kBytes);
    for (int32_t k = 0; k <= n; ++k)
        EncodeRecord(t[k], std::span<uint8_t>(bytes.data() + static_cast<size_t>(k) * Rec::kBytes, Rec::kBytes));
    return bytes;
}

constexpr std::array<std::string_view, 3> kExtensions = {BattingStatsExt, PitchingStatsExt, FieldingStatsExt};

struct PendingFile {
    std::string target, staged;
    std::vector<uint8_t> bytes;
};

// The staged copy lies in the same folder, so the final rename is atomic.
std::string StagedName(const std::string& target) { return target + ".NEW"; }

}  // namespace

bool SaveStatFiles() {
    if (!StatFiles.TablesLoaded) return false;
    BattingStatTable[0].Games = ScheduleRun.GamesPlayed;

    std::array<PendingFile, 3> files;
    files[0].bytes = TableBytes(BattingStatTable);
    files[1].bytes = TableBytes(PitchingStatTable);
    files[2].bytes = TableBytes(FieldingStatTable);
    for (size_t k = 0; k < files.size(); ++k) files[k].target = StatFilePath(kExtensions[k]);

    size_t failed = files.size();
    for (size_t k = 0; k < files.size() && failed == files.size(); ++k) {
        files[k].staged = StagedName(files[k].target);
        if (!plat::ReplaceFile(files[k].staged, files[k].bytes)) failed = k;
    }
    // Every file is complete on disk before any old one is replaced.
    size_t committed = 0;
    if (failed == files.size()) {
        for (; committed < files.size(); ++committed) {
            if (!plat::RenameFile(files[committed].staged, files[committed].target)) {
                failed = committed;
                break;
            }
        }
    }
    for (size_t k = committed; k < files.size(); ++k)
        if (!files[k].staged.empty() && plat::FileExists(files[k].staged)) plat::DeleteFile(files[k].staged);

    if (failed != files.size()) {
        Beep();
        MessageBox("The statistics file " + RunOptions.StatFile + std::string(kExtensions[failed]) +
                   " could not be written|in the folder " + ConfigSettings.WritePath +
                   "|The statistics are kept in memory for the next save.");
        return false;
    }
    if (!StatFiles.StatsSaved) {
        int32_t key = 0;
        PopupBox(ScreenLayout.OriginRow + 17, ScreenLayout.OriginCol + 29, "Saving stats to disk...",
                 ColorSet.NormalAttr, 1, key);
    }
    return true;
}

}  // namespace bb
