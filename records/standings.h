// The run's standings: finding a team's entry in the won-lost table
// (StandingsTable, shared/standings.h) and the standings screen, grouped by
// league and division, with the run's highlights below it when new ones came.
#pragma once

#include <cstdint>
#include <string_view>

namespace bb {

// index: the entry of the team (same league letter and team name), appended
// when it is not in the table yet; 0 when the table is full (the user is told).
void SearchSta(std::string_view league, std::string_view division, std::string_view teamName, int32_t& index);

// Draws the standings screen. interactive: the user asked for it, and it
// waits for him; otherwise it is drawn and left (between games).
void Standings(bool interactive);

}  // namespace bb
