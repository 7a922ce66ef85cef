// The one instance of the roster records, and the clearing of what a team file fills.
#include "shared/roster.h"

#include "shared/game_counters.h"

namespace bb {

RosterRecord Roster;
PlayerTablesRecord PlayerTables;
TeamInfoRecord TeamInfo;

void ClearRosterArrays() {
    // OutOfGame belongs to the per-game reset; SharedLastName is cleared by the
    // game set-up itself, just before the teams are loaded.
    PlayLog.Entries.Clear();
    PlayLog.PlayLogCount = 0;
    LineupNumbers.Clear();

    RosterRecord& r = Roster;
    r.PlayerName.Clear();
    r.PlatoonTag.Clear();
    r.BatsThrows.Clear();
    r.PlayerCode81.Clear();
    r.SlotPlayerNo.Clear();
    r.LineupPosition.Clear();
    r.SeasonAtBats.Clear();
    r.SeasonHits.Clear();
    r.SeasonDoubles.Clear();
    r.SeasonTriples.Clear();
    r.SeasonHomeRuns.Clear();
    r.SeasonWalks.Clear();
    r.PlayerCode51.Clear();
    r.SeasonStrikeouts.Clear();
    r.SeasonRBI.Clear();
    r.DefenseRating.Clear();
    r.SeasonSteals.Clear();
    r.SeasonCaughtStealing.Clear();
    r.SeasonGames.Clear();
    r.PositionList.Clear();
    r.GamesAtPosition.Clear();
    r.Speed.Clear();

    PlayerTablesRecord& p = PlayerTables;
    p.NameByPlayerNo.Clear();
    p.HandByPlayerNo.Clear();
    p.RatedPosition.Clear();
    p.PitcherBatAB.Clear();
    p.PitcherBatHits.Clear();
    p.PitcherBatHomeRuns.Clear();
    p.PitcherBatWalks.Clear();
    p.PitcherBatStrikeouts.Clear();

    TeamInfoRecord& t = TeamInfo;
    t.TeamName.Clear();
    t.TeamLeague.Clear();
    t.TeamYear.Clear();
    t.TeamCentury.Clear();
    t.TeamDivision.Clear();
    t.TeamLogo.Clear();
    t.TeamWL.Clear();
}

}  // namespace bb
