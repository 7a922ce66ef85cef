// The "Schedule Filter" form: restricts a schedule run to one league, one team
// or a range of dates before it starts.
#pragma once

#include <cstdint>

namespace bb {

// Runs the form and, unless it was aborted, sets the filter values of the run
// (FilterLeague, FilterTeam, FilterDateFrom, FilterDateTo; blank means no
// restriction). Returns the key that ended the form: KeyF3 when the user
// aborted, and the filter values are then left as they were.
int32_t ScheduleFilter();

}  // namespace bb
