// The screens that the set-up of a game or a run opens and that are drawn
// elsewhere: the statistics recording dialog and the team pickers. The
// set-up reaches them only through these entry points.
// A screen installs itself by setting its member; until then the entry point
// says that the screen is not available yet, and where the set-up cannot go
// on without it the program ends with exit code 1.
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

// The entry points as the set-up calls them. Those a game cannot be set up
// without end the program (code 1) with a message while they are missing.
bool RunStatsRecordingDialog();

}  // namespace bb
