#include "main/run_modes.h"

#include "main/command_line.h"
#include "platform/console.h"
#include "records/human_teams.h"
#include "shared/rotation.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "shared/standings.h"

namespace bb {

void ScheduleOrSeriesSetUp() {
    plat::Con().CopyPage(2, 1);
    ClearRotationTable();
    ClearHumanTeamList();
    ClearStandings();
    ScheduleRun.ScheduleRunning = ScreenLayout.ModeLetter == "S";
    ScheduleRun.SeriesRunning = ScreenLayout.ModeLetter == "E";
    // The run the options name, as a start from the command line plays it.
    PlayNamedRun();
}

}  // namespace bb
