// The team sections of the statistics report: a walk over the batting,
// pitching and fielding files together, league by league and team by team,
// that writes each team's lists and totals and feeds the league summaries
// and leaders.
#pragma once

#include <cstdint>

#include "records/stat_report_files.h"
#include "records/stat_report_standings.h"
#include "records/stat_report_text.h"

namespace bb {

struct TeamSectionChoices {
    bool TeamSections = true;  // the batting, pitching and fielding lists
    bool Fielding = true;      // the fielding lists (with the team sections)
    bool FieldingDetail = false;
    bool SplitLines = false;  // each batter's lines against right- and left-handed pitchers
    bool Leaders = true;
    int32_t MinAtBats = 0;  // batters below it are summed in one "[Other]" line
};

// Batters below the minimum at-bats that one team's "[Other]" line can hold.
inline constexpr int32_t OtherGroupCapacity = 51;
// Batting records the walk reads at most.
inline constexpr int32_t WalkRecordLimit = 32766;

enum class WalkEnd { Finished, Aborted };

// Walks the files. After every batting record the keyboard is polled: Escape
// ends the walk ("Report Aborted!" on the console), the report written so
// far is kept.
WalkEnd WriteTeamSections(ReportText& out, const StatReportFiles& files, const TeamSectionChoices& choices,
                          const LeaderThresholds& marks);

}  // namespace bb
