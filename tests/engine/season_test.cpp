// A season of the shipped league played through the engine in quick play:
// each team plays 162 games of nine innings against the other teams of its
// league, the starters in turn and one reliever an inning after six, the
// batting order turning over from game to game. The league's figures per
// team and game must be those of real major-league seasons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_counters.h"
#include "engine/league_averages.h"
#include "engine/plate_appearance.h"
#include "engine/play_log.h"
#include "engine/roster.h"
#include "engine/team_file.h"
#include "engine_fixture.h"
#include "invariants.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/play_by_play.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "walk_off.h"

using namespace bb;
using namespace enginetest;

namespace {

// Plays a seeded season through the engine's global game records and compares the league's
// averages with fixed ranges. Season pairs the sorted team files round by round; for a game it
// resets the globals, loads or restores the two teams, enters the starters and runs the
// half-innings one plate appearance after another. GameTotals then reads the result from those
// same globals, so it has to run before the next game is set up. The totals add up by team, and
// the test prints them and sums them for the league.
const std::string kDataDir = std::string(BASEBALL_SOURCE_DIR) + "/data";
// The schedule plays one round per game, so this is also the number of rounds. With eight teams a
// full cycle takes 7 rounds, and 162 rounds are 23 cycles and one round more.
constexpr int32_t kGamesPerTeam = 162;
// Six innings of three outs: 6 * 3 = 18.
constexpr int32_t kStarterOuts = 18;
// Every event of one game in three is checked against the invariants (the
// soak test checks every event of its own).
constexpr int32_t kCheckedGameEvery = 3;

// The league-average lines of the configuration file, read as the
// configuration reader reads them: rates per estimated plate appearance.
void ReadLeagueAverageLines() {
    // ASSERT_TRUE returns without a value when it fails, so this function must be void and leaves
    // its result in the global record.
    std::vector<std::string> lines;
    ASSERT_TRUE(plat::ReadTextLines(kDataDir + "/BASEBALL.CFG", lines));
    LeagueAverageLinesRecord& t = LeagueAverageLines;
    // The count is raised before it serves as an index, so the entries start at 1 and a second
    // read starts over.
    t.LeagueAverageCount = 0;
    for (const std::string& raw : lines) {
        const std::string line = UCase(raw);
        if (line.size() < 10 || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
        LeagueAverageRecord& r = t.LeagueAverageTable[++t.LeagueAverageCount];
        // Columns count from 1; the fields are six characters wide and start seven apart.
        auto n = [&line](int col) { return static_cast<float>(ValInt(Mid(line, col, 6))); };
        const float ip = n(11), h = n(18), d = n(25), tr = n(32), hr = n(39), bb = n(46), so = n(53);
        // Plate appearances are estimated from outs, hits and walks, less 0.084 per inning. With
        // 1000 innings, 1000 hits and 350 walks this gives 3000 + 1000 + 350 - 84 = 4266, and a
        // walk rate of 350 / 4266, about 0.082.
        const float pa = 3 * ip + h + bb - 0.084f * ip;
        r.Key = Left(line, 4);
        r.League = Mid(line, 5, 1);
        r.WalkRate = bb / pa;
        // Strikeouts get two rates with different denominators: per out here, per plate appearance
        // on the next line.
        r.StrikeoutsPerOut = so / (3 * ip);
        r.StrikeoutRate = so / pa;
        // Singles are what remains of the hits: 1000 hits with 200 doubles, 20 triples and 120
        // home runs leave 660.
        r.SingleRate = (h - d - tr - hr) / pa;
        r.DoubleRate = d / pa;
        r.TripleRate = tr / pa;
        r.HomeRunRate = hr / pa;
        r.TeamsInLeague = ValInt(Mid(line, 60, 6));
        r.Innings = static_cast<int32_t>(ip);
        r.Hits = static_cast<int32_t>(h);
        r.Doubles = static_cast<int32_t>(d);
        r.Triples = static_cast<int32_t>(tr);
        r.HomeRuns = static_cast<int32_t>(hr);
        r.Walks = static_cast<int32_t>(bb);
        r.Strength = ValInt(Mid(line, 74, 3));
        // A strength that reads as 0 counts as 100.
        if (r.Strength == 0) r.Strength = 100;
    }
}

std::vector<std::string> LeagueFiles(char league) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(kDataDir)) {
        const std::string name = e.path().filename().string();
        if (UCase(e.path().extension().string()) == ".DAT" && name.size() > 2 && name[2] == league)
            files.push_back(name);
    }
    // Directory order is unspecified. The schedule works with positions in this list, so without
    // the sort the pairings and the use of the random draws could differ between machines.
    std::sort(files.begin(), files.end());
    return files;
}

// What a team did in the season: its batters at bat, its fielders in the field.
struct Totals {
    int64_t games = 0, runs = 0, hits = 0, homeRuns = 0, walks = 0, strikeouts = 0, errors = 0, doublePlays = 0,
            sacFlies = 0, runsAllowed = 0;
    // Adds a game to a team and also a team to the league. A new field must be added here too, or
    // its total stays 0.
    void Add(const Totals& o) {
        games += o.games, runs += o.runs, hits += o.hits, homeRuns += o.homeRuns, walks += o.walks;
        strikeouts += o.strikeouts, errors += o.errors, doublePlays += o.doublePlays, sacFlies += o.sacFlies;
        runsAllowed += o.runsAllowed;
    }
};

// Entry 0 is part of the sum, and the 64-bit total leaves room however narrow the counters are.
int64_t SumOverPlayers(const PlayerTeamCounter& c, int32_t team) {
    int64_t n = 0;
    for (int32_t p = 0; p <= RosterSlots; ++p) n += c(p, team);
    return n;
}

// Reads the finished game from the global counters. The teams are numbered 1 and 2, so 3 - team is
// the opponent.
Totals GameTotals(int32_t team) {
    const GameBattingLineRecord& b = GameBattingLine;
    Totals t;
    t.games = 1;
    t.runs = LineScore.TeamRuns[team];
    t.runsAllowed = LineScore.TeamRuns[3 - team];
    t.hits = LineScore.TeamHits[team];
    t.homeRuns = SumOverPlayers(b.GameHomeRuns, team);
    t.walks = SumOverPlayers(b.GameWalks, team);
    t.strikeouts = SumOverPlayers(b.GameStrikeouts, team);
    t.sacFlies = SumOverPlayers(b.GameSacFlies, team);
    t.errors = LineScore.TeamErrors[team];
    t.doublePlays = LineScore.TeamDoublePlays[team];
    return t;
}

// A team's pitchers: the starters (20 starts or more) take turns; the others relieve.
struct Staff {
    std::vector<int32_t> starters, relievers;
};

// Entry 1 of a pitcher's games by position holds his starts. Both lists keep roster order, which
// becomes the order of the rotation and of the relievers.
Staff StaffOf(int32_t team) {
    Staff s;
    for (int32_t p = FirstPitcherSlot; p <= TeamInfo.LastPitcherSlot[team]; ++p)
        (Roster.GamesAtPosition(p, team)[1] >= 20 ? s.starters : s.relievers).push_back(p);
    return s;
}

// The two teams of a pairing as loaded from their files.
struct LoadedPair {
    // Whole copies of the four global records, so a later game can start from them whatever
    // earlier games changed.
    RosterRecord roster;
    PlayerTablesRecord players;
    TeamInfoRecord info;
    LeagueAveragesRecord averages;
};

class Season {
public:
    // The map goes through its keys in order, so league A plays before league N and the draws fall
    // the same way in each run.
    Season() {
        for (char league : {'A', 'N'}) leagues_[league] = LeagueFiles(league);
    }

    std::string failures;  // broken invariants
    std::map<std::string, Totals> byTeam;

    void Play() {
        for (auto& [league, files] : leagues_) {
            const int32_t n = static_cast<int32_t>(files.size());
            std::map<std::string, int32_t> played;
            // The circle method: in each round every team plays once.
            for (int32_t round = 0; round < kGamesPerTeam; ++round) {
                // Half as many games as teams. A team is in one pair per round if n is even; with
                // no files or just one, the loop does not run and the remainders below are not
                // computed.
                for (int32_t k = 0; k < n / 2; ++k) {
                    // Position 0 stays fixed while the others rotate. With eight teams, round 0
                    // pairs 0-7, 1-6, 2-5 and 3-4, and round 1 pairs 0-1, 2-7, 3-6 and 4-5. The
                    // case for k == 0 also avoids a negative remainder in round 0.
                    const int32_t a = k == 0 ? 0 : 1 + (round + k - 1) % (n - 1);
                    const int32_t b = 1 + (round + n - 2 - k) % (n - 1);
                    // For an even n the cycle of n - 1 rounds is odd, so a pairing comes back with
                    // the sides changed: of eight teams, 0 visits 7 in round 0 and 7 visits 0 in
                    // round 7.
                    const bool swap = (round + k) % 2 == 1;
                    const std::string& visitor = files[static_cast<size_t>(swap ? b : a)];
                    const std::string& home = files[static_cast<size_t>(swap ? a : b)];
                    // The counts passed on are the games played before this one, so they start at
                    // 0 and can index the rotation. Visitor and home differ, so the two increments
                    // touch different entries.
                    PlayOneGame(league == 'A', visitor, home, played[visitor]++, played[home]++);
                }
            }
        }
    }

private:
    std::map<char, std::vector<std::string>> leagues_;
    // The key is visitor first, then home, so the return game between the same teams has a copy of
    // its own.
    std::map<std::pair<std::string, std::string>, LoadedPair> loaded_;
    int32_t gamesPlayed_ = 0;
    Table<Staff, 0, 2> staff_;
    Table<int32_t, 0, 2> nextReliever_;

    void PlayOneGame(bool designatedHitter, const std::string& visitor, const std::string& home, int32_t visitorGames,
                     int32_t homeGames) {
        SetUpGame(designatedHitter, visitor, home, visitorGames, homeGames);
        // Games 0, 3, 6 and so on are checked, counted across both leagues.
        PlayNineInnings(gamesPlayed_++ % kCheckedGameEvery == 0);
        byTeam[visitor].Add(GameTotals(1));
        byTeam[home].Add(GameTotals(2));
    }

    void SetUpGame(bool designatedHitter, const std::string& visitor, const std::string& home, int32_t visitorGames,
                   int32_t homeGames) {
        // The reset comes first, so that the settings and the teams below are put into a fresh
        // state.
        ResetWorld();
        FillBuiltInTables();
        ConfigSettings.DataPath = kDataDir + "\\";
        ConfigSettings.SoundOn = false;
        RunOptions.PerformanceFocusing = "N";
        RunOptions.EraNormalization = "N";
        LoadPair(visitor, home);
        // Must be set before EnterPitcher, which reads it to decide whether the pitcher bats.
        GameState.DHInUse = designatedHitter;
        ClearGameArrays();
        for (int32_t team = 1; team <= 2; ++team) {
            staff_[team] = StaffOf(team);
            nextReliever_[team] = 0;
            const std::vector<int32_t>& starters = staff_[team].starters;
            const int32_t games = team == 1 ? visitorGames : homeGames;
            // The starters take turns by the team's own game count: with five of them, the seventh
            // game (games = 6) goes to index 1, the second starter. A staff without starters uses
            // the first pitcher slot.
            const int32_t starter =
                starters.empty() ? FirstPitcherSlot : starters[static_cast<size_t>(games) % starters.size()];
            EnterPitcher(team, starter);
            TeamState.ComputerManages[team] = true;
            // The batting order goes on where the team's last game left it.
            TeamState.BattingOrderPointer[team] = 0;
        }
        GameState.PlayDelay = 0;
    }

    // Each pairing is read from its files once; later games start from that copy.
    void LoadPair(const std::string& visitor, const std::string& home) {
        const auto key = std::make_pair(visitor, home);
        const auto found = loaded_.find(key);
        if (found != loaded_.end()) {
            Roster = found->second.roster;
            PlayerTables = found->second.players;
            TeamInfo = found->second.info;
            LeagueAverages = found->second.averages;
            return;
        }
        ClearParkValues();
        TeamInfo.TeamFile[1] = visitor;
        TeamInfo.TeamFile[2] = home;
        for (int32_t team = 1; team <= 2; ++team) {
            const TeamLoadResult r = LoadTeam(team);
            // A message counts as a failure even if the team did load, since the test expects this
            // text to stay empty.
            if (!r.Loaded || !r.Message.empty()) failures += TeamInfo.TeamFile[team] + ": " + r.Message + "\n";
        }
        // Runs after both teams are loaded and before the copy is taken, because the early return
        // above does not repeat it.
        ComputeParkFactors();
        loaded_[key] = LoadedPair{Roster, PlayerTables, TeamInfo, LeagueAverages};
    }

    void EnterPitcher(int32_t team, int32_t pitcher) {
        TeamState.TeamCurrentPitcher[team] = pitcher;
        // The count goes up first, so the list of pitchers used starts at 1 and a count of 1 means
        // that the starter is still in.
        TeamState.PitchersUsedCount[team] += 1;
        TeamState.PitchersUsed(TeamState.PitchersUsedCount[team], team) = pitcher;
        GamePitchingLine.PitchCount[team] = 0;
        // Without a designated hitter the new pitcher also takes over the lineup slot of position
        // 1. PitcherToBattingSlot is not told which pitcher, so the current one has to be set
        // beforehand.
        if (!GameState.DHInUse) {
            for (int32_t s = 1; s <= LineupSlots; ++s)
                if (Roster.LineupPosition(s, team) == 1) PitcherToBattingSlot(s, team);
        }
    }

    // After six innings of his starter, the fielding team's relievers pitch an inning each.
    void ChangePitcherWhenDue(int32_t team) {
        // Called between half-innings, so a pitcher finishes the inning he began. A starter has 18
        // outs after six innings and a reliever 3 after one, which puts relievers in for the
        // seventh, eighth and ninth.
        const int32_t current = TeamState.TeamCurrentPitcher[team];
        const int32_t outs = GamePitchingLine.GameOuts(current, team);
        const bool starter = TeamState.PitchersUsedCount[team] == 1;
        if ((starter && outs < kStarterOuts) || (!starter && outs < 3)) return;
        const std::vector<int32_t>& relievers = staff_[team].relievers;
        if (relievers.empty()) return;
        const int32_t next = relievers[static_cast<size_t>(nextReliever_[team]++) % relievers.size()];
        // A lone reliever comes up again as his own successor; he stays in and is not entered
        // twice.
        if (next != current) EnterPitcher(team, next);
    }

    void PlayNineInnings(bool checked) {
        GameStateRecord& g = GameState;
        InvariantChecker check;
        // The loops run on the global inning and team fields themselves, because the engine works
        // on that state. No extra innings are played, so a game level after nine ends level.
        for (g.Inning = 1; g.Inning <= 9; ++g.Inning) {
            for (g.it = 1; g.it <= 2; ++g.it) {
                g.id = 3 - g.it;
                // The home team ahead after eight and a half does not bat.
                if (g.Inning == 9 && g.it == 2 && LineScore.TeamRuns[2] > LineScore.TeamRuns[1]) return;
                ResetHalfInning();
                SetInningColumn();
                // Has to come before g.ip is read, or the half-inning would be pitched by the man
                // just replaced.
                ChangePitcherWhenDue(g.id);
                g.ip = TeamState.TeamCurrentPitcher[g.id];
                ResetNewBatter();
                for (;;) {
                    ResetEvent();
                    PlayState.BuntFielder = RandomInt(4);
                    GamePitchingLine.GameBattersFaced(g.ip, g.id) += 1;
                    // The score before the play is needed afterwards to tell whether this play won
                    // the game for the home team.
                    const int32_t homeBefore = LineScore.TeamRuns[2], visitorsBefore = LineScore.TeamRuns[1];
                    if (checked) check.Before();
                    ResolvePlateAppearance();
                    NewCount();
                    // A voided event brought no completed plate appearance: the batter's play is
                    // not logged, and the checker is told not to expect one.
                    const bool voided = PlayState.PlateAppearanceVoided;
                    if (!voided) LogPlay(g.it, g.Ref, " ", PlayState.ScoringNotation);
                    if (PlayState.RunnerOutPlayer != 0) {
                        PlayState.RunsBeforePlay = LineScore.TeamRuns[g.it];
                        // Str puts a blank in front of a number that is not negative, so base 2
                        // comes as " 2" and the blank is cut off.
                        LogPlay(g.it, PlayState.RunnerOutPlayer, Str(PlayState.RunnerOutBase).substr(1),
                                PlayState.RunnerOutNotation);
                    }
                    GameBattingLine.GameAtBats(g.Ref, g.it) += 1;
                    if (PitcherIsLeftHanded())
                        GameBattingLine.GameAtBatsVsLeft(g.Ref, g.it) += 1;
                    else
                        GameBattingLine.GameAtBatsVsRight(g.Ref, g.it) += 1;
                    // No screen shows the text here, so its lines are dropped before the next play
                    // adds more.
                    PlayByPlay.PlayTextCount = 0;
                    std::string broken = checked ? check.After(!voided) : std::string();
                    // A play that wins the game leaves its last runners where they stood, so the
                    // complaints about runners are taken out.
                    if (HomeTeamWonOnThePlay(homeBefore, visitorsBefore)) broken = WithoutRunnerLines(broken);
                    // Reports stop once the text has reached 2000 characters, which keeps a broken
                    // rule from flooding the output.
                    if (!broken.empty() && failures.size() < 2000)
                        failures += TeamInfo.TeamFile[1] + " at " + TeamInfo.TeamFile[2] + ", inning " +
                                    std::to_string(g.Inning) + " \"" + PlayState.ScoringNotation + "\":\n" + broken;
                    // The winning run in the last inning ends the game.
                    if (g.Inning == 9 && g.it == 2 && LineScore.TeamRuns[2] > LineScore.TeamRuns[1]) return;
                    // Leaves before ResetNewBatter, so the runners still on base at the third out
                    // can be counted below.
                    if (g.Outs > 2) break;
                    ResetNewBatter();
                }
                LineScore.TeamLeftOnBase[g.it] += g.HalfLOB + RunnersOnBase();
            }
        }
    }
};

struct Range {
    const char* name;
    // Pointer to a member of Totals, so one table drives the printing and the checks.
    int64_t Totals::*field;
    double low, high;  // per team and game; high 0: printed only
};

}  // namespace

TEST(SeasonTest, TheShippedLeagueHasRealMajorLeagueFigures) {
    plat::UseHeadless(true);  // a message box is answered instead of stopping the test
    ReadLeagueAverageLines();
    // A fixed seed makes the season the same in each run, so a figure out of range points to a
    // change in the engine or the data.
    rng::Seed(162);
    Season season;
    season.Play();
    EXPECT_EQ(season.failures, "");

    // No manager plays here, so the intentional walks (and the runs they
    // bring) are missing from these figures.
    const Range ranges[] = {
        {"R", &Totals::runs, 3.8, 5.4},         {"H", &Totals::hits, 7.8, 9.8},
        {"HR", &Totals::homeRuns, 0.7, 1.5},    {"BB", &Totals::walks, 2.7, 3.7},
        {"SO", &Totals::strikeouts, 5.5, 9.5},  {"E", &Totals::errors, 0.4, 0.9},
        {"DP", &Totals::doublePlays, 0.6, 1.0}, {"SF", &Totals::sacFlies, 0, 0},
    };
    Totals all;
    std::printf("%-12s %5s", "team", "G");
    for (const Range& r : ranges) std::printf(" %5s", r.name);
    std::printf(" %5s\n", "RA");
    auto print = [&ranges](const std::string& name, const Totals& t) {
        const double g = static_cast<double>(t.games);
        std::printf("%-12s %5lld", name.c_str(), static_cast<long long>(t.games));
        for (const Range& r : ranges) std::printf(" %5.2f", static_cast<double>(t.*(r.field)) / g);
        std::printf(" %5.2f\n", static_cast<double>(t.runsAllowed) / g);
    };
    for (const auto& [team, t] : season.byTeam) {
        EXPECT_EQ(t.games, kGamesPerTeam) << team;
        print(team, t);
        // A game enters the sum once from either side, so R and RA agree in the league line.
        all.Add(t);
    }
    print("league", all);
    ASSERT_GT(all.games, 0);
    for (const Range& r : ranges) {
        if (r.high == 0) continue;
        // The games here are team games: 16 teams with 162 each make 2592, and 11664 runs would be
        // 4.5 per team and game, inside 3.8 to 5.4.
        const double perGame = static_cast<double>(all.*(r.field)) / static_cast<double>(all.games);
        EXPECT_GE(perGame, r.low) << r.name;
        EXPECT_LE(perGame, r.high) << r.name;
    }
}
