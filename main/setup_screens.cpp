#include "main/setup_screens.h"

namespace bb {

namespace {

// The installed entry points: the one instance, owned here.
SetUpScreenHooks gHooks;

}  // namespace

void SetSetUpScreenHooks(const SetUpScreenHooks& hooks) { gHooks = hooks; }

const SetUpScreenHooks& InstalledSetUpScreenHooks() { return gHooks; }

bool RunStatsRecordingDialog() {
    // Without the dialog the run records no statistics, as when its names
    // are left blank.
    if (!gHooks.StatsRecordingDialog) return true;
    return gHooks.StatsRecordingDialog();
}

}  // namespace bb
