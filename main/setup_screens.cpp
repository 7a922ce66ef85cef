#include "main/setup_screens.h"

#include <string>

#include "main/program_end.h"
#include "screen/boxes.h"
#include "shared/run_setup.h"

namespace bb {

namespace {

// The installed entry points: the one instance, owned here.
SetUpScreenHooks gHooks;

[[noreturn]] void NotAvailable(const std::string& what) {
    std::string text = what + " is not available yet.";
    if (RunSetup.CommandLineGame) text += "|Let the computer manage both teams (/VAM /HAM, or /N: above 1).";
    MessageBox(text);
    ProgramEnd(1);
}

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
