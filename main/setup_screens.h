// The statistics recording dialog of a game's set-up, drawn elsewhere: the
// set-up reaches it through this entry point. Until the dialog installs
// itself, a run goes on without recording statistics.
#pragma once

#include <cstdint>

#include "shared/screen_hooks.h"

namespace bb {

// The dialog as the set-up calls it: false when it was left with F3.
bool RunStatsRecordingDialog();

}  // namespace bb
