// A small scripted game for the post-game tests, filled in by hand: two teams
// of four batting slots and three pitchers each, the game's counters, line
// score, play log, event lists and pitchers of record. No draws are made.
//
// Visitor 25Aces (league A, division E) beats home 25Bays (A, W) 3-2:
//   slot 1  01 Adams, Al (R, CF)     4 AB 1 R 3 H, a double, a steal, GIDP
//   slot 2  02 Baker, Bo (L, SS)     3 AB 1 R 1 H 1 RBI, a home run, an error
//           40 Zane, Zed (R, PH)     1 AB, a strikeout
//   slot 3  03 Cole, Cy (S, C)       3 AB 1 R 2 H 2 RBI 1 BB, a triple, caught stealing
//   slot 4  10 Dunn, Dan (R, P)      2 AB 1 H 1 K, a sacrifice; pitched 6 2/3
//           11 Ely, Ed (l)           relieved in the pitcher's slot, never batted; 2 1/3
//   home
//   slot 1  01 Gray, Gus (R, 2B)     4 AB 1 R 2 H, two doubles, 2 K
//   slot 2  02 Hill, Hal (B, 1B)     3 AB 1 H 1 RBI 1 BB 1 K, hit by a pitch
//   slot 3  03 Gray, Ian (L, RF)     4 AB 1 R 2 H 1 RBI, a home run off Ely, two steals
//   slot 4  10 Kemp, Kit (r, P)      2 AB 2 K; pitched 6 innings, the loss
//           11 Long, Lou (R)         1 AB 1 H in the pitcher's slot; 3 innings, a blown save
// Dunn wins, Ely saves (he entered with a three-run lead), Kemp loses.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/clock.h"
#include "records/stats_fixture.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/highlights.h"
#include "shared/lineup_snapshot.h"
#include "shared/roster.h"
#include "shared/run_flow.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "shared/standings.h"

namespace postgame {

inline std::string GoldenPath(const std::string& name) {
    return std::string(BASEBALL_SOURCE_DIR) + "/tests/golden/postgame/" + name;
}

// Compares with a golden file; a mismatch leaves the actual bytes beside the
// temporary folder ("postgame-actual-" + name) for a look with a diff tool.
inline void ExpectGolden(const std::string& name, const std::string& actual) {
    const std::string expected = stattest::ReadAll(GoldenPath(name));
    if (expected == actual) return;
    const auto out = std::filesystem::temp_directory_path() / ("postgame-actual-" + name);
    std::ofstream(out, std::ios::binary) << actual;
    ADD_FAILURE() << name << " differs from the golden file; actual output in " << out.string();
}

struct Batting {
    int ab = 0, r = 0, h = 0, rbi = 0, bb = 0, k = 0, d = 0, t = 0, hr = 0, sb = 0, cs = 0, e = 0, hbp = 0, gidp = 0,
        sf = 0, sh = 0;
    bool vsLeft = false;  // every split against a left-handed pitcher
};

struct Pitching {
    int outs = 0, bf = 0, h = 0, r = 0, er = 0, bb = 0, k = 0, hbp = 0, d = 0, t = 0, hr = 0, bs = 0;
};

inline void SetBatting(int32_t r, int32_t t, const Batting& b) {
    auto& g = bb::GameBattingLine;
    g.GameAtBats(r, t) = b.ab;
    g.GameRuns(r, t) = b.r;
    g.GameHits(r, t) = b.h;
    g.GameRBI(r, t) = b.rbi;
    g.GameWalks(r, t) = b.bb;
    g.GameStrikeouts(r, t) = b.k;
    g.GameDoubles(r, t) = b.d;
    g.GameTriples(r, t) = b.t;
    g.GameHomeRuns(r, t) = b.hr;
    g.GameStolenBases(r, t) = b.sb;
    g.GameCaughtStealing(r, t) = b.cs;
    g.GameErrors(r, t) = b.e;
    g.GameHitByPitch(r, t) = b.hbp;
    g.GameGIDP(r, t) = b.gidp;
    g.GameSacFlies(r, t) = b.sf;
    g.GameSacrificeHits(r, t) = b.sh;
    auto split = [&](bb::PlayerTeamCounter& left, bb::PlayerTeamCounter& right, int n) {
        (b.vsLeft ? left : right)(r, t) = n;
        (b.vsLeft ? right : left)(r, t) = 0;
    };
    split(g.GameAtBatsVsLeft, g.GameAtBatsVsRight, b.ab);
    split(g.GameHitsVsLeft, g.GameHitsVsRight, b.h);
    split(g.GameDoublesVsLeft, g.GameDoublesVsRight, b.d);
    split(g.GameTriplesVsLeft, g.GameTriplesVsRight, b.t);
    split(g.GameHomeRunsVsLeft, g.GameHomeRunsVsRight, b.hr);
    split(g.GameWalksVsLeft, g.GameWalksVsRight, b.bb);
    split(g.GameStrikeoutsVsLeft, g.GameStrikeoutsVsRight, b.k);
}

inline void SetPitching(int32_t p, int32_t t, const Pitching& x) {
    auto& g = bb::GamePitchingLine;
    g.GameOuts(p, t) = x.outs;
    g.GameBattersFaced(p, t) = x.bf;
    g.GameHitsAllowed(p, t) = x.h;
    g.GameRunsAllowed(p, t) = x.r;
    g.GameEarnedRuns(p, t) = x.er;
    g.GameWalksAllowed(p, t) = x.bb;
    g.GameStrikeoutsPitched(p, t) = x.k;
    g.GameHitBatsmen(p, t) = x.hbp;
    g.GameDoublesAllowed(p, t) = x.d;
    g.GameTriplesAllowed(p, t) = x.t;
    g.GameHomeRunsAllowed(p, t) = x.hr;
    g.GameBlownSaves(p, t) = x.bs;
}

// Played-and-errors entry of a position, with putouts and assists.
inline void SetFielding(int32_t r, int32_t t, int32_t pos, int errors, int po = 0, int a = 0) {
    bb::FieldingCredits.PositionErrors(r, t)[pos] = static_cast<uint8_t>(1 + errors);
    if (pos <= 10) {
        bb::FieldingCredits.GamePutouts(r, t)[pos] = static_cast<uint8_t>(po);
        bb::FieldingCredits.GameAssists(r, t)[pos] = static_cast<uint8_t>(a);
    }
}

inline void Log(int inning, int team, int player, char code, const std::string& text, bool first = false,
                bool second = false, bool third = false, const std::string& runs = "  ") {
    auto& log = bb::PlayLog;
    ++log.PlayLogCount;
    bb::PlayLogEntry& e = log[log.PlayLogCount];
    e = bb::PlayLogEntry{};
    e.Inning = static_cast<int16_t>(inning);
    e.Team = static_cast<int16_t>(team);
    e.Player = static_cast<int16_t>(player);
    e.Code = code;
    e.Text.Set(text);
    e.FirstBase.Set(first ? " X" : " .");
    e.SecondBase.Set(second ? " X" : " .");
    e.ThirdBase.Set(third ? " X" : " .");
    e.Runs.Set(runs);
}

// Lines of "offset (hex)" and up to 16 bytes, as the golden dumps hold them.
inline std::string HexDump(const std::string& bytes) {
    std::string out;
    char buf[24];
    for (size_t off = 0; off < bytes.size(); off += 16) {
        std::snprintf(buf, sizeof buf, "%04zx", off);
        out += buf;
        for (size_t k = off; k < off + 16 && k < bytes.size(); ++k) {
            std::snprintf(buf, sizeof buf, " %02x", static_cast<unsigned char>(bytes[k]));
            out += buf;
        }
        out += "\n";
    }
    return out;
}

// A stand-in for the print command on PATH while it lives: every file it is
// asked to print is appended to `printed`. The current folder is the test's
// folder meanwhile, where the print work file is written.
class FakePrinter {
public:
    explicit FakePrinter(const std::filesystem::path& dir) : printed(dir / "printed") {
        const auto bin = dir / "bin";
        std::filesystem::create_directories(bin);
        {
            std::ofstream lp(bin / "lp");
            lp << "#!/bin/sh\ncat \"$1\" >> '" << printed.string() << "'\n";
        }
        std::filesystem::permissions(bin / "lp", std::filesystem::perms::owner_all);
        oldPath_ = getenv("PATH") ? getenv("PATH") : "";
        setenv("PATH", (bin.string() + ":" + oldPath_).c_str(), 1);
        oldDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dir);
    }
    ~FakePrinter() {
        setenv("PATH", oldPath_.c_str(), 1);
        std::filesystem::current_path(oldDir_);
    }
    FakePrinter(const FakePrinter&) = delete;
    FakePrinter& operator=(const FakePrinter&) = delete;
    std::string Printed() const { return stattest::ReadAll(printed); }
    const std::filesystem::path printed;

private:
    std::string oldPath_;
    std::filesystem::path oldDir_;
};

class PostGameTest : public stattest::StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        plat::SetVirtualDate(2024, 7, 4);
        plat::SetVirtualTime(13 * 3600 + 5 * 60 + 9);
        bb::GameState = bb::GameStateRecord{};
        bb::TeamState = bb::TeamStateRecord{};
        bb::ScreenLayout = bb::ScreenLayoutRecord{};
        bb::ScreenLayout.ModeLetter = "S";
        bb::ColorSet = bb::ColorSetRecord{};
        bb::RunFlow = bb::RunFlowRecord{};
        bb::ClearHighlights();
        bb::ClearStandings();
        bb::EngineDiagnostics = bb::EngineDiagnosticsRecord{};
        bb::HumanTeamList = bb::HumanTeamListRecord{};
        bb::StartingLineup.Clear();
        bb::ClearGameArrays();
        bb::ConfigSettings.StarBoxFile = "STARBOX.TXT";
        LoadTeams();
    }

    static void Player(int32_t t, int32_t no, const std::string& name, char hand, bool sharedLast = false) {
        SetSlot(t, no, no, name);
        bb::PlayerTables.HandByPlayerNo(no, t) = hand;
        bb::PlayerTables.SharedLastName(no, t) = sharedLast;
        bb::Roster.BatsThrows(no, t) = hand;
    }

    static void LoadTeams() {
        Player(1, 1, "Adams, Al", 'R');
        Player(1, 2, "Baker, Bo", 'L');
        Player(1, 3, "Cole, Cy", 'S');
        Player(1, 10, "Dunn, Dan", 'R');
        Player(1, 11, "Ely, Ed", 'l');
        Player(1, 12, "Fox, Fay", 'L');
        Player(1, 40, "Zane, Zed", 'R');
        Player(2, 1, "Gray, Gus", 'R', true);
        Player(2, 2, "Hill, Hal", 'B');
        Player(2, 3, "Gray, Ian", 'L', true);
        Player(2, 10, "Kemp, Kit", 'r');
        Player(2, 11, "Long, Lou", 'R');
        Player(2, 12, "Moss, Max", 'R');
        bb::TeamInfo.LastPitcherSlot[1] = 12;
        bb::TeamInfo.LastPitcherSlot[2] = 12;
        bb::TeamInfo.TeamName[1] = "25Aces      ";
        bb::TeamInfo.TeamName[2] = "25Bays      ";
    }

    // Starting positions: 1 CF, 2 SS, 3 C, 4 P (visitor); 1 2B, 2 1B, 3 RF, 4 P (home).
    static void StartingPositions() {
        const int pos[3][5] = {{0, 0, 0, 0, 0}, {0, 8, 6, 2, 1}, {0, 4, 3, 9, 1}};
        for (int t = 1; t <= 2; ++t)
            for (int s = 1; s <= 4; ++s) {
                const int no = s == 4 ? 10 : s;
                bb::StartingLineup(s, t) = bb::SnapshotEntry{static_cast<int16_t>(no), static_cast<int16_t>(pos[t][s])};
            }
    }

    // The game described at the top of this file, ended in the bottom of the ninth.
    static void PlayGameOne() {
        bb::ClearGameArrays();
        bb::Roster.OutOfGame.Clear();
        bb::LineupNumbers.Clear();  // slots 5-9 too: a test may have filled them
        StartingPositions();
        bb::LineupNumbers(1, 1) = "01";
        bb::LineupNumbers(2, 1) = "0240";
        bb::LineupNumbers(3, 1) = "03";
        bb::LineupNumbers(4, 1) = "1011";
        bb::LineupNumbers(1, 2) = "01";
        bb::LineupNumbers(2, 2) = "02";
        bb::LineupNumbers(3, 2) = "03";
        bb::LineupNumbers(4, 2) = "1011";

        SetBatting(1, 1, {.ab = 4, .r = 1, .h = 3, .k = 1, .d = 1, .sb = 1, .gidp = 1});
        SetBatting(2, 1, {.ab = 3, .r = 1, .h = 1, .rbi = 1, .hr = 1, .e = 1});
        SetBatting(40, 1, {.ab = 1, .k = 1});
        SetBatting(3, 1, {.ab = 3, .r = 1, .h = 2, .rbi = 2, .bb = 1, .t = 1, .cs = 1});
        SetBatting(10, 1, {.ab = 2, .h = 1, .k = 1, .sh = 1});
        SetBatting(1, 2, {.ab = 4, .r = 1, .h = 2, .k = 2, .d = 2});
        SetBatting(2, 2, {.ab = 3, .h = 1, .rbi = 1, .bb = 1, .k = 1, .hbp = 1});
        SetBatting(3, 2, {.ab = 4, .r = 1, .h = 2, .rbi = 1, .hr = 1, .sb = 2, .vsLeft = true});
        SetBatting(10, 2, {.ab = 2, .k = 2});
        SetBatting(11, 2, {.ab = 1, .h = 1});

        SetPitching(10, 1, {.outs = 20, .bf = 26, .h = 5, .r = 1, .er = 1, .bb = 1, .k = 3, .hbp = 1, .d = 2});
        SetPitching(11, 1, {.outs = 7, .bf = 9, .h = 1, .r = 1, .er = 1, .k = 2, .hr = 1});
        SetPitching(10, 2, {.outs = 18, .bf = 25, .h = 6, .r = 3, .er = 3, .bb = 1, .k = 1, .d = 1, .t = 1, .hr = 1});
        SetPitching(11, 2, {.outs = 9, .bf = 11, .h = 1, .k = 2, .bs = 1});

        SetFielding(1, 1, 8, 0, 3);
        SetFielding(2, 1, 6, 1, 2, 3);
        SetFielding(40, 1, 11, 0);
        SetFielding(3, 1, 2, 0, 4, 1);
        SetFielding(10, 1, 1, 0, 0, 2);
        SetFielding(11, 1, 1, 0, 0, 1);
        SetFielding(1, 2, 4, 0, 2, 4);
        SetFielding(2, 2, 3, 0, 9);
        SetFielding(3, 2, 9, 0, 2);
        SetFielding(10, 2, 1, 0, 0, 1);
        SetFielding(11, 2, 1, 0);

        auto& ts = bb::TeamState;
        ts.PitchersUsedCount[1] = 2;
        ts.PitchersUsed(1, 1) = 10;
        ts.PitchersUsed(2, 1) = 11;
        ts.PitchersUsedCount[2] = 2;
        ts.PitchersUsed(1, 2) = 10;
        ts.PitchersUsed(2, 2) = 11;
        for (int t = 1; t <= 2; ++t) {
            bb::Roster.OutOfGame(10, t) = true;
            bb::Roster.OutOfGame(11, t) = true;
        }
        bb::Roster.OutOfGame(2, 1) = true;  // Baker, pinch-hit for

        auto& ls = bb::LineScore;
        const int runs[3][10] = {{0}, {0, 1, 0, 0, 2, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0, 1, 0}};
        for (int t = 1; t <= 2; ++t)
            for (int i = 1; i <= 9; ++i) ls.InningRuns.Add(t, i, runs[t][i]);
        ls.TeamRuns[1] = 3;
        ls.TeamRuns[2] = 2;
        ls.TeamHits[1] = 7;
        ls.TeamHits[2] = 6;
        ls.TeamErrors[1] = 1;
        ls.TeamLeftOnBase[1] = 5;
        ls.TeamLeftOnBase[2] = 4;
        ls.TeamDoublePlays[1] = 1;
        bb::GameState.Inning = 9;
        bb::GameState.it = 2;
        bb::GameState.id = 1;
        bb::GameState.Ref = 11;

        bb::GameEventLists.WildPitchList[1] = "10";
        bb::GameEventLists.PassedBallList[1] = "03";
        bb::GameEventLists.HitByPitchList[1] = "1002";

        auto& por = bb::PitchersOfRecord;
        por.WinTeam = 1;
        por.WinPitcher = 10;
        por.LossTeam = 2;
        por.LossPitcher = 10;
        por.SaveThreeRunPitcher = 11;
        por.SaveThreeRunTeam = 1;

        Log(1, 1, 1, '0', "CF");
        Log(1, 2, 1, '0', "2B");
        Log(1, 1, 10, 'A', "[Starter] ");
        Log(1, 1, 1, ' ', "1B", true);
        Log(1, 1, 1, '6', "SB", false, true);
        Log(1, 1, 3, ' ', "3B", false, false, true, " 1");
        Log(1, 2, 10, 'A', "[Starter] ");
        Log(1, 2, 3, ' ', "K");
        Log(2, 1, 0, 'X', "~Lineup: Zane for Baker");
        Log(2, 1, 40, '8', "K");
        Log(2, 1, 3, '2', "CS 2-6");
        Log(2, 1, 0, '5', "WP", false, true);
        Log(2, 1, 40, '7', "");
        Log(2, 1, 40, '9', "(for PR)");
        Log(2, 1, 2, 'E', "6-3");
        Log(9, 2, 11, 'A', "[Relief] ");
        Log(9, 2, 3, ' ', "HR", false, false, false, " 1");
    }
};

}  // namespace postgame
