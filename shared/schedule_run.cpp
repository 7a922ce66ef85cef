// The one instance of the schedule-run progress.
#include "shared/schedule_run.h"

namespace bb {

ScheduleRunRecord ScheduleRun;

}  // namespace bb
