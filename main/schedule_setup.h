// The set-up of a schedule run ("S") and of a series run ("E") from the main
// menu: the file, the schedule's filter and statistics files, the rotation
// method, the questions, the statistics recording dialog, the restart data,
// then the run itself.
#pragma once

#include <string>

namespace bb {

// The file of the run through the folder list and the file manager: the
// file's name (PickerFolder holds its folder), or "" for the main menu.
// schedule: ".SCH" files, else ".SER".
std::string ChooseRunFile(bool schedule);

// Sets up a schedule run; true when its first game is taken and the
// statistics files are open. false: back to the main menu (the user has
// been told why where there was a reason).
bool SetUpScheduleRun();
// The same for a series run: its file is open at its first entry.
bool SetUpSeriesRun();

// The run of ModeLetter ("S" or "E"), from its set-up to the main menu.
void ScheduleOrSeriesRun();

}  // namespace bb
