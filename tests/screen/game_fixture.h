// A game in progress for the game-screen tests: two teams of nine with their
// pitchers, top of the third, two out, runners on first and third.
#pragma once

#include <string>

#include "screen/console_fixture.h"
#include "screen/graphics_window.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_screen.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/sim_line.h"

namespace bbtest {

struct FixturePlayer {
    const char* name;
    int position;
    char hand;
    int speed;
};

// Batting orders; slot 9 is the pitcher of slot 10.
inline const FixturePlayer kVisitors[10] = {
    {"Abbott, Alan", 8, 'L', 7}, {"Baker, Bill", 6, 'R', 6},   {"Carver, Carl", 3, 'S', 4}, {"Dawson, Dan", 7, 'R', 5},
    {"Ellis, Ed", 5, 'R', 3},    {"Fuller, Frank", 9, 'L', 5}, {"Garcia, Gus", 4, 'R', 6},  {"Hughes, Hank", 2, 'R', 2},
    {"Irwin, Ike", 1, 'R', 1},   {"Irwin, Ike", 1, 'R', 0},
};
inline const FixturePlayer kHome[10] = {
    {"Jensen, Jack", 6, 'R', 8},     {"Kowalski, Karl", 4, 'L', 6}, {"Lindqvist, Lars", 3, 'L', 4},
    {"Montgomery, Matt", 9, 'R', 5}, {"Novak, Ned", 5, 'R', 4},     {"Oconnor, Otto", 7, 'S', 5},
    {"Petrovich, Pete", 8, 'R', 7},  {"Quinn, Quincy", 2, 'R', 3},  {"Rasmussen, Ray", 1, 'l', 1},
    {"Rasmussen, Ray", 1, 'l', 0},
};
constexpr int kHomeColor = 30;  // yellow on blue

inline void PutTeam(int team, const FixturePlayer (&players)[10]) {
    for (int i = 0; i < 10; ++i) {
        const int slot = i + 1;
        const FixturePlayer& p = players[i];
        bb::Roster.PlayerName(slot, team) = p.name;
        bb::Roster.LineupPosition(slot, team) = p.position;
        bb::Roster.BatsThrows(slot, team) = p.hand;
        bb::Roster.Speed(slot, team) = p.speed;
        // The pitcher batting ninth is player number 10.
        bb::Roster.SlotPlayerNo(slot, team) = slot == 9 ? 10 : slot;
        bb::PlayerTables.NameByPlayerNo(slot, team) = p.name;
    }
    bb::TeamInfo.LastPitcherSlot[team] = 10;
}

class GameScreenTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        ResetRecords();
    }
    // Later tests find the console and the records as a fresh run has them.
    void TearDown() override {
        ResetRecords();
        SetConsole(25, 80);
        bb::GameState = {};
        bb::TeamState = {};
        ConsoleTest::TearDown();
    }

    static void ResetRecords() {
        bb::ClearRosterArrays();
        bb::TeamInfo = bb::TeamInfoRecord{};
        bb::PlayerTables.SharedLastName.Clear();
        bb::ClearGameArrays();
        bb::ClearSimLine();
        bb::PlayState = {};
        bb::RunOptions = {};
        bb::ScheduleRun = {};
        bb::FieldSpots = {};
        bb::ResetStatPanelWidths();
        bb::PlayByPlay = {};
        bb::MessageTable.Clear();
        bb::HoleState.Clear();
        bb::FillBuiltInTables();
    }

    // Top of the third: the visitors lead 3-1, two out, Abbott on third and
    // Baker on first, Carver at bat against the left-hander Rasmussen.
    static void TopOfThird() {
        auto& info = bb::TeamInfo;
        info.TeamName[1] = "27 Aces     ";
        info.TeamName[2] = "27 Comets   ";
        info.TeamWL[1] = "92-70";
        info.TeamWL[2] = "85-77";
        info.TeamYear[1] = "2027";
        info.TeamYear[2] = "2027";
        info.TeamLeague[1] = "A";
        info.TeamLeague[2] = "N";
        info.TeamColor[1] = 0;
        info.TeamColor[2] = kHomeColor;
        PutTeam(1, kVisitors);
        PutTeam(2, kHome);

        auto& g = bb::GameState;
        g.it = 1;
        g.id = 2;
        g.Inning = 3;
        g.InningColumn = 3;
        g.Outs = 2;
        g.RunnerOnFirst = 2;
        g.RunnerOnThird = 1;
        g.BattingSlot = 3;
        g.ip = 10;
        g.PlayDelay = 3;
        bb::TeamState.BattingOrderPointer[1] = 3;
        bb::TeamState.BattingOrderPointer[2] = 5;
        bb::TeamState.ComputerManages[1] = true;
        bb::TeamState.ComputerManages[2] = false;

        auto& ls = bb::LineScore;
        ls.ScoreboardRuns(1, 1) = 0;
        ls.ScoreboardRuns(1, 2) = 2;
        ls.ScoreboardRuns(1, 3) = 1;
        ls.ScoreboardRuns(2, 1) = 1;
        ls.ScoreboardRuns(2, 2) = 0;
        ls.TeamRuns[1] = 3;
        ls.TeamRuns[2] = 1;
        ls.TeamHits[1] = 5;
        ls.TeamHits[2] = 3;
        ls.TeamErrors[1] = 0;
        ls.TeamErrors[2] = 1;
    }

    // Season lines from the team files, for the batter and the pitcher.
    static void SeasonLines() {
        auto& r = bb::Roster;
        r.SeasonGames(3, 1) = 150;
        r.SeasonAtBats(3, 1) = 540;
        r.SeasonHits(3, 1) = 162;
        r.SeasonWalks(3, 1) = 60;
        r.SeasonStrikeouts(3, 1) = 80;
        r.SeasonHomeRuns(3, 1) = 25;
        r.SeasonRBI(3, 1) = 95;
        r.SeasonGames(10, 2) = 32;
        r.SeasonAtBats(10, 2) = 210;
        r.SeasonHits(10, 2) = 190;
        r.SeasonWalks(10, 2) = 60;
        r.SeasonStrikeouts(10, 2) = 150;
        r.DefenseRating(10, 2) = 14;
        r.SeasonSteals(10, 2) = 9;
        r.SeasonCaughtStealing(10, 2) = 0;
        r.SeasonRBI(10, 2) = 325;
    }

    // A run that records statistics, with the two players' figures so far
    // and what they have done in this game.
    static void SeasonToDate() {
        bb::RunOptions.StatFile = "SEASON";
        auto& s = bb::SimLine;
        s.SimGames(3, 1) = 40;
        s.SimAtBats(3, 1) = 150;
        s.SimHits(3, 1) = 45;
        s.SimWalks(3, 1) = 20;
        s.SimStrikeouts(3, 1) = 30;
        s.SimHomeRuns(3, 1) = 6;
        s.SimRBI(3, 1) = 25;
        bb::GameBattingLine.GameAtBats(3, 1) = 1;
        bb::GameBattingLine.GameHits(3, 1) = 1;
        bb::GameBattingLine.GameRBI(3, 1) = 1;
        s.SimGames(10, 2) = 15;
        s.SimInnings(10, 2) = 100.0f + 1.0f / 3.0f;
        s.SimWins(10, 2) = 8;
        s.SimLosses(10, 2) = 5;
        s.SimHitsAllowed(10, 2) = 95;
        s.SimEarnedRuns(10, 2) = 40;
        s.SimWalksAllowed(10, 2) = 30;
        s.SimStrikeoutsPitched(10, 2) = 70;
        auto& gp = bb::GamePitchingLine;
        gp.GameOuts(10, 2) = 7;
        gp.GameEarnedRuns(10, 2) = 3;
        gp.GameHitsAllowed(10, 2) = 4;
        gp.GameWalksAllowed(10, 2) = 2;
        gp.GameStrikeoutsPitched(10, 2) = 3;
    }
};

}  // namespace bbtest
