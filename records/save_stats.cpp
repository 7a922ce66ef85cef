// Saving the statistics tables.
#include "records/save_stats.h"

#include "records/restart_data.h"
#include "shared/stat_records.h"

namespace bb {

bool SaveStatFiles() {
    if (!StatFiles.TablesLoaded) return false;
    return SaveRunState(RunSavePoint::BetweenGames, true);
}

}  // namespace bb
