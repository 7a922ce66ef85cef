// The schedule ("S") and series ("E") runs of the main menu.
#pragma once

namespace bb {

// The run of the mode in ScreenLayout.ModeLetter ("S" or "E"), from its
// set-up to the main menu.
void ScheduleOrSeriesSetUp();

}  // namespace bb
