// The list of team files a human manages in a schedule run (HumanTeamList,
// shared/run_options.h). Names are compared exactly, case included, after
// cutting them at their first "." and their trailing blanks.
#pragma once

#include <string_view>

namespace bb {

// Empties the list (count 0), as at the start of a schedule run.
void ClearHumanTeamList();
// The team (with or without its extension) is in the list.
bool TeamInList(std::string_view name);
// Appends the team's base name. It does not look for duplicates (callers ask
// TeamInList first). A full list refuses the team and says so.
void AddTeamToList(std::string_view name);
// Takes the first entry of the team out; the entries after it move down.
// A team that is not listed changes nothing.
void RemoveTeamFromList(std::string_view name);

}  // namespace bb
