// The statistics report: the run's statistics files turned into one wide text
// file (the statistics base name + ".PRN") with the standings, highlights,
// each team's batting, pitching and fielding lists, the league summaries and
// the league leaders, shown in the text viewer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bb {

inline constexpr std::string_view ReportFileExt = ".PRN";

// The sections a report holds.
struct StatReportChoices {
    bool Standings = true;
    bool Highlights = true;
    bool TeamSections = true;  // "Batting/Pitching/Fielding"
    int32_t MinAtBats = 0;     // batters below it are summed in one "[Other]" line
    bool SplitLines = false;   // "Batting R/L Breakdown"
    bool Fielding = true;
    bool FieldingDetail = false;
    bool Leaders = true;
};

// The options form, then the report and the viewer on it. The one way in,
// from the main menu and from the menus after a game.
void StatReportOptions();

// Writes the report of the statistics files named by baseName (folder and
// base name; anything from the name's first "." on is cut). reportFile
// receives the report's name. False, after telling the user, when a file is
// missing, unreadable or of an old format, or the report cannot be written:
// then nothing has been created. A run in progress is read as its last save
// left it.
bool StatReport(std::string_view baseName, std::string& reportFile, const StatReportChoices& choices);

}  // namespace bb
