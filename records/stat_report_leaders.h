// The end of each league of the statistics report: the league summaries by
// team (batting, pitching, fielding) and the league's batting and pitching
// leaders, fifteen a category, which the team walk fills record by record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/stat_report_figures.h"
#include "records/stat_report_standings.h"
#include "records/stat_report_text.h"
#include "shared/stat_records.h"

namespace bb {

inline constexpr int32_t LeadersPerList = 15;
// Summary lines kept per league: later teams are counted in the league lines
// but not listed.
inline constexpr int32_t SummaryTeamsPerLeague = 20;

// A leader list of counts, best first. Element 0 is not used.
struct CountLeaders {
    std::array<int32_t, LeadersPerList + 1> Values{};
    std::array<std::string, LeadersPerList + 1> Names{};
    // A value above the last entry's takes its place; an equal one does not.
    void Offer(int32_t value, const std::string& name);
};

// A leader list of rates, descending, or ascending for the lists where less is better.
struct RateLeaders {
    bool Ascending = false;
    std::array<float, LeadersPerList + 1> Values{};
    std::array<std::string, LeadersPerList + 1> Names{};
    explicit RateLeaders(bool ascending = false);
    void Offer(float value, const std::string& name);
};

struct LeaderLists {
    RateLeaders Average, OnBase, Slugging, RunsCreated;
    CountLeaders Runs, Hits, HomeRuns, Doubles, Triples, RBI, Walks, StolenBases;
    RateLeaders Innings, ERA{true}, OpponentsOPS{true};
    CountLeaders Wins, Strikeouts, Saves, CompleteGames, Shutouts;
};

// What the walk gathers over one league.
struct LeagueReport {
    char Letter = ' ';
    LeaderLists Leaders;
    BattingSums Batting;    // every batting record of the league
    PitchingSums Pitching;  // every pitching record of the league
    // The teams' total lines with the team name in front, at most
    // SummaryTeamsPerLeague of each; the fielding ones are 46 characters.
    std::vector<std::string> BattingLines, PitchingLines, FieldingLines;
    int32_t TeamsNotListed = 0;
};

// The leader name of a record: team name, a blank, player name.
std::string LeaderName(const PlayerKeyFields& rec);

void UpdateBattingLeaders(LeaderLists& lists, const BatterStatRecord& rec, const LeaderThresholds& marks);
void UpdatePitchingLeaders(LeaderLists& lists, const PitcherStatRecord& rec, const LeaderThresholds& marks);

// The three summaries; teamSections: the team lines were kept and the league
// lines are written.
void WriteLeagueSummaries(ReportText& out, const LeagueReport& league, bool teamSections);
void WriteLeaders(ReportText& out, const LeagueReport& league, const LeaderThresholds& marks);

}  // namespace bb
