#include "main/league_average_lines.h"

#include "main/startup.h"
#include "screen/boxes.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/league_averages.h"

namespace bb {

namespace {

// Walks or strikeouts per inning no league has had: about one in four games
// at the fewest, more than one an out at the most.
constexpr double kFewestPerInning = 0.03;
constexpr double kMostPerInning = 1.5;

int32_t Number(const std::string& line, int32_t col, int32_t len) { return ValInt(Mid(line, col, len)); }

void Warn(const std::string& text) {
    SetUpConsoleWindow();
    Beep();
    MessageBox(text);
}

// A rate of a league line; a line without innings or plate appearances gives
// 0 rather than a division by zero.
float Rate(float count, float per) { return per != 0 ? count / per : 0.0f; }

}  // namespace

void BeginLeagueAverageLines() { LeagueAverageLines.LeagueAverageCount = 0; }

void ParseLeagueAverageLine(const std::string& line) {
    if (!IsNumeric(Left(line, 4), false, false) && Left(line, 3) != "DEF") return;

    LeagueAverageLinesRecord& t = LeagueAverageLines;
    // A full table keeps its last record for the latest line.
    if (t.LeagueAverageCount < LeagueAverageCapacity) ++t.LeagueAverageCount;
    LeagueAverageRecord& r = t.LeagueAverageTable[t.LeagueAverageCount];

    const int32_t hits = Number(line, 18, 6);
    const int32_t doubles = Number(line, 25, 6);
    const int32_t triples = Number(line, 32, 6);
    const int32_t homeRuns = Number(line, 39, 6);
    const int32_t walks = Number(line, 46, 6);
    const int32_t strikeouts = Number(line, 53, 6);
    const int32_t teams = Number(line, 60, 6);
    const float spare = static_cast<float>(Val(Mid(line, 67, 6)));
    int32_t strength = Number(line, 74, 3);
    if (strength == 0) strength = 100;
    const int32_t singles = hits - doubles - triples - homeRuns;

    const std::string where = "Line " + Left(line, 5) + " of BASEBALL.CFG!";
    if (hits == 0 || doubles == 0 || triples == 0 || homeRuns == 0 || walks == 0)
        Warn("Warning: Problem with League Average data in|" + where);

    const int32_t innings = Number(line, 11, 6);
    bool doubtful = false;
    if (hits > 0) {
        const double inningsPerHit = static_cast<double>(innings) / hits;
        doubtful = inningsPerHit > 1.5 || inningsPerHit < 0.5;
    }
    // Walks and strikeouts far from any league's per inning: a digit lost or
    // a column slipped. The engine's chances are relative to these rates.
    if (innings > 0) {
        auto outside = [innings](int32_t count) {
            const double perInning = static_cast<double>(count) / innings;
            return count > 0 && (perInning < kFewestPerInning || perInning > kMostPerInning);
        };
        doubtful = doubtful || outside(walks) || outside(strikeouts);
    }
    if (doubtful) Warn("Warning: Possible problem with League Average data|" + where + " Please check.");

    // Estimated plate appearances: three per inning, plus hits and walks,
    // less the outs made on the bases.
    const float ip = static_cast<float>(innings);
    const float pa = 3 * ip + static_cast<float>(hits) + static_cast<float>(walks) - 0.084f * ip;

    r.Key = FixLen(Left(line, 4), 4);
    r.League = FixLen(Mid(line, 5, 1), 1);
    r.WalkRate = Rate(static_cast<float>(walks), pa);
    r.StrikeoutsPerOut = Rate(static_cast<float>(strikeouts), 3 * ip);
    r.StrikeoutRate = Rate(static_cast<float>(strikeouts), pa);
    r.SingleRate = Rate(static_cast<float>(singles), pa);
    r.DoubleRate = Rate(static_cast<float>(doubles), pa);
    r.TripleRate = Rate(static_cast<float>(triples), pa);
    r.HomeRunRate = Rate(static_cast<float>(homeRuns), pa);
    r.SpareReal = spare;
    r.TeamsInLeague = teams;
    r.Innings = innings;
    r.Hits = hits;
    r.Doubles = doubles;
    r.Triples = triples;
    r.HomeRuns = homeRuns;
    r.Walks = walks;
    r.Strength = strength;
}

}  // namespace bb
