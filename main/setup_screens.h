// The statistics recording dialog of a game's set-up, drawn elsewhere: the
// set-up reaches it through this entry point. Until the dialog installs
// itself, a run goes on without recording statistics.
#pragma once

#include <cstdint>

namespace bb {

struct SetUpScreenHooks {
    // The statistics recording dialog of a game's set-up: false when it was
    // left with F3 (back to the main menu).
    bool (*StatsRecordingDialog)() = nullptr;
};

// Installs the entry points; the installed ones, to change one member.
void SetSetUpScreenHooks(const SetUpScreenHooks& hooks);
const SetUpScreenHooks& InstalledSetUpScreenHooks();

// The dialog as the set-up calls it: false when it was left with F3.
bool RunStatsRecordingDialog();

}  // namespace bb
