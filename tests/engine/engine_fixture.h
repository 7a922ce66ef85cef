// A small game in memory for the play-engine tests: two teams of nine
// batters (positions 2..9 in slots 1..8, a designated hitter in slot 9) and
// three pitchers (slots 10..12), one league for both, neutral settings, quick
// play, the visitors batting against the home starter in the first inning.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/bases.h"
#include "engine/league_averages.h"
#include "engine/plate_appearance.h"
#include "platform/headless.h"
#include "screen/play_text.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/play_by_play.h"
#include "shared/play_results.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/sim_line.h"

namespace enginetest {

// A headless console that keeps the screen as it stood at the last wait for
// a key: a question asked in a pop-up is gone from the screen once the wait
// has ended, however it ended.
class WaitRecorder : public plat::HeadlessBackend {
public:
    plat::InputEvent Wait() override {
        rows_.clear();
        for (int r = 1; r <= plat::Con().Rows(); ++r) rows_.push_back(plat::Con().RowText(r));
        return plat::HeadlessBackend::Wait();
    }
    // Row r (1-based) at the last wait; "" before the first.
    std::string Row(int r) const { return r >= 1 && r <= static_cast<int>(rows_.size()) ? rows_[r - 1] : ""; }

private:
    std::vector<std::string> rows_;
};

inline WaitRecorder& UseWaitRecorder() {
    auto backend = std::make_unique<WaitRecorder>();
    WaitRecorder& r = *backend;
    plat::SetBackend(std::move(backend));
    return r;
}

struct BatterLine {
    int32_t ab = 500, h = 150, d = 30, t = 5, hr = 20, bb = 60, so = 80;
    char hand = 'R';
    int32_t speed = 5;
};

struct PitcherLine {
    int32_t ip = 200, h = 190, d = 38, t = 4, hr = 20, bb = 60, so = 150;
    int32_t g = 30, gs = 30;
    char hand = 'R';
};

// The league of both teams, per plate appearance (strikeouts per out).
struct LeagueLine {
    float walk = 0.085f, strikeoutsPerOut = 0.23f, single = 0.16f, dbl = 0.045f, triple = 0.006f, homeRun = 0.025f;
};

inline void SetBatter(int32_t team, int32_t slot, const BatterLine& l) {
    bb::RosterRecord& r = bb::Roster;
    r.SeasonAtBats(slot, team) = l.ab;
    r.SeasonHits(slot, team) = l.h;
    r.SeasonDoubles(slot, team) = l.d;
    r.SeasonTriples(slot, team) = l.t;
    r.SeasonHomeRuns(slot, team) = l.hr;
    r.SeasonWalks(slot, team) = l.bb;
    r.SeasonStrikeouts(slot, team) = l.so;
    r.BatsThrows(slot, team) = l.hand;
    r.Speed(slot, team) = l.speed;
}

inline void SetPitcher(int32_t team, int32_t slot, const PitcherLine& l) {
    bb::RosterRecord& r = bb::Roster;
    r.SeasonAtBats(slot, team) = l.ip;
    r.SeasonHits(slot, team) = l.h;
    r.SeasonDoubles(slot, team) = l.d;
    r.SeasonTriples(slot, team) = l.t;
    r.SeasonHomeRuns(slot, team) = l.hr;
    r.SeasonWalks(slot, team) = l.bb;
    r.SeasonStrikeouts(slot, team) = l.so;
    r.SeasonGames(slot, team) = l.g;
    r.GamesAtPosition(slot, team)[1] = l.gs;
    r.BatsThrows(slot, team) = l.hand;
}

inline void SetLeague(int32_t team, const LeagueLine& l) {
    bb::LeagueAveragesRecord& a = bb::LeagueAverages;
    a.LeagueWalkRate[team] = l.walk;
    a.LeagueStrikeoutsPerOut[team] = l.strikeoutsPerOut;
    a.LeagueStrikeoutRate[team] = l.strikeoutsPerOut * 0.7f;
    a.LeagueSingleRate[team] = l.single;
    a.LeagueDoubleRate[team] = l.dbl;
    a.LeagueTripleRate[team] = l.triple;
    a.LeagueHomeRunRate[team] = l.homeRun;
    a.LeagueStrength[team] = 100;
    a.LeagueTeamCount[team] = 8;
    bb::ComputeHitShares(team);
}

// Everything the engine reads, back to a clean game.
inline void ResetWorld() {
    using namespace bb;
    ClearRosterArrays();
    ClearGameArrays();
    ClearSimLine();
    LineScore = LineScoreRecord{};  // the scoreboard's columns are emptied by the inning, not the game
    Roster = RosterRecord{};
    PlayerTables = PlayerTablesRecord{};
    TeamInfo = TeamInfoRecord{};
    LeagueAverages = LeagueAveragesRecord{};
    GameState = GameStateRecord{};
    TeamState = TeamStateRecord{};
    PlayState = PlayStateRecord{};
    PlayResults = PlayResultsRecord{};
    StrategyFlags = StrategyFlagsRecord{};
    PitchersOfRecord = PitchersOfRecordRecord{};
    EngineDiagnostics = EngineDiagnosticsRecord{};
    GameLoop = GameLoopRecord{};
    ConfigSettings = ConfigSettingsRecord{};
    RunOptions = RunOptionsRecord{};
    PlayByPlay = PlayByPlayRecord{};
    MessageTable.Clear();
    rng::ClearScript();
}

inline void BuildGame() {
    using namespace bb;
    ResetWorld();
    FillBuiltInTables();
    ConfigSettings.ParkEffects = false;
    ConfigSettings.HomeFieldFactor = 0;
    ConfigSettings.DeadballAdj = false;
    ConfigSettings.ScheduledInnings = 9;
    ConfigSettings.SoundOn = false;
    RunOptions.PerformanceFocusing = "N";
    RunOptions.EraNormalization = "N";
    PlayState.EraNormFactor = 0;

    for (int32_t team = 1; team <= 2; ++team) {
        SetLeague(team, LeagueLine{});
        TeamInfo.TeamYear[team] = "2022";  // an intentional-walk share of 3.3%
        TeamInfo.TeamName[team] = team == 1 ? "22Visitors  " : "22Home      ";
        TeamInfo.TeamMeanSpeed[team] = 3.0f;
        TeamInfo.StaffGamesPerStart[team] = 2.5f;
        TeamInfo.TeamPitcherHRData[team] = true;
        TeamInfo.LastPitcherSlot[team] = 12;
        for (int32_t s = 1; s <= 9; ++s) {
            const int32_t position = s <= 8 ? s + 1 : 10;
            Roster.PlayerName(s, team) = "Batter" + std::to_string(s) + ", " + (team == 1 ? "Vic" : "Hal");
            Roster.SlotPlayerNo(s, team) = s;
            Roster.LineupPosition(s, team) = position;
            Roster.PlatoonTag(s, team) = ' ';
            Roster.PlayerCode51(s, team) = ' ';
            Roster.DefenseRating(s, team) = 980;
            Roster.PositionList(s, team)[1] = position;
            Roster.GamesAtPosition(s, team)[1] = 150;
            Roster.SeasonGames(s, team) = 150;
            PlayerTables.RatedPosition(s, team) = position;
            SetBatter(team, s, BatterLine{});
        }
        for (int32_t s = 10; s <= 12; ++s) {
            Roster.PlayerName(s, team) = "Pitcher" + std::to_string(s) + ", " + (team == 1 ? "Vic" : "Hal");
            Roster.SlotPlayerNo(s, team) = s;
            SetPitcher(team, s, PitcherLine{});
        }
        TeamState.TeamCurrentPitcher[team] = 10;
        TeamState.PitchersUsedCount[team] = 1;
        TeamState.PitchersUsed(1, team) = 10;
        TeamState.ComputerManages[team] = true;
    }
    GameStateRecord& g = GameState;
    g.it = 1;
    g.id = 2;
    g.ip = 10;
    g.Inning = 1;
    g.InningColumn = 1;
    g.BattingSlot = 1;
    g.Ref = 1;
    g.PlayDelay = 0;
    TeamState.BattingOrderPointer[1] = 1;
}

// The batter in a slot of the team at bat comes up.
inline void Bat(int32_t slot) {
    bb::GameState.BattingSlot = slot;
    bb::GameState.Ref = bb::Roster.SlotPlayerNo(slot, bb::GameState.it);
}

// A runner of the team at bat on a base, charged to the current pitcher.
inline void PutOn(bb::Base base, int32_t slot, bool unearned = false) {
    bb::PutRunner(base, bb::BatSlot(slot));
    bb::ChargeRunner(bb::BatSlot(slot), bb::Pitcher(), unearned);
}

// The queued narration lines, one per line, right-trimmed.
inline std::string QueuedLines() {
    std::string out;
    for (int32_t i = 1; i <= bb::PlayByPlay.PlayTextCount; ++i) {
        std::string line = bb::PlayByPlay.PlayByPlayLines[i];
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    }
    return out;
}

// How many draws a call made.
template <class F>
uint64_t DrawsOf(F&& f) {
    const uint64_t before = bb::rng::DrawCount();
    f();
    return bb::rng::DrawCount() - before;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::UseHeadless();
        BuildGame();
    }
    void TearDown() override { ResetWorld(); }
};

}  // namespace enginetest
