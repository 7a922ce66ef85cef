// The opening sections of the statistics report: the team table built from the game
// results, the title block, the standings by league and division, the
// highlights and the batting streaks in progress.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/stat_report_text.h"
#include "screen/numbered_list.h"
#include "shared/stat_records.h"

namespace bb {

// A team's row: its won-lost record and run totals over the game results.
struct TeamTableRow {
    char League = ' ';  // "A" is stored as "a", so that the A.L. sorts first
    char Division = ' ';
    std::string PercentKey = "0000";  // the sort key: 1000 x W / (W + L) as four digits
    std::string Name;                 // 12 characters
    int32_t Won = 0, Lost = 0;
    int32_t HomeWon = 0, HomeLost = 0, HomeScored = 0, HomeAllowed = 0;
    int32_t RoadWon = 0, RoadLost = 0, RoadScored = 0, RoadAllowed = 0;
    int32_t Scored = 0, Allowed = 0, Hits = 0, Errors = 0, LeftOnBase = 0, DoublePlays = 0;
};

// The team table of a report: rows 1..Count of a capacity fixed when it is made.
struct ReportTeamTable {
    NumberedList<TeamTableRow> Rows;
    int32_t Count = 0;
    // Teams met in the results after the table was full; their games are left out.
    std::vector<std::string> LeftOut;
};

// The capacity of the team table: StatTeamLimit, 750 when that is 0.
int32_t TeamTableCapacity();

// The row of the team with this league letter (as the table stores it) and
// name, added when there is none; 0 when a new row does not fit.
int32_t FindTeamRow(ReportTeamTable& table, char league, std::string_view name);

// The qualifying marks of the leader lists, from the most games any team has played.
struct LeaderThresholds {
    int32_t PlateAppearances = 0;
    int32_t Innings = 1;
};

// Fills the table from the game results in file order, computes the sort keys
// and sorts the rows by league, division and key, best first. A team that no
// longer fits is told on the console once and its games are left out.
LeaderThresholds BuildTeamTable(std::span<const GameResultRecord> results, ReportTeamTable& table);

// The block that opens the report: program, date, time and file.
void WriteTitleBlock(ReportText& out, std::string_view baseName);

void WriteStandings(ReportText& out, const ReportTeamTable& table);

// The highlights file's lines (when there are any) and the batters whose
// hitting streak has reached 10 games.
void WriteHighlights(ReportText& out, const std::vector<std::string>& highlightLines, const BatterStatTable& batting);

}  // namespace bb
