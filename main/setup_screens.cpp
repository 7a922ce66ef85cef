#include "main/setup_screens.h"

namespace bb {

bool RunStatsRecordingDialog() {
    // Without the dialog the run records no statistics, as when its names
    // are left blank.
    if (!SetUpScreens.StatsRecordingDialog) return true;
    return SetUpScreens.StatsRecordingDialog();
}

}  // namespace bb
