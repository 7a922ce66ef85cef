// Runs started from the command line, with the real program: a season of
// games from a script (no terminal) whose statistics files must agree with
// its game results and box scores, the same run ended by a signal, and a
// narrated run in a terminal that ends at the post-game menu.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "e2e/run_helpers.h"
#include "e2e/tmux_harness.h"
#include "platform/files.h"
#include "shared/stat_records.h"

namespace {

using namespace runs;

struct BatterTotals {
    int ab = 0, r = 0, h = 0, rbi = 0, bb = 0, k = 0;
    bool operator==(const BatterTotals&) const = default;
};
struct PitcherTotals {
    int outs = 0, h = 0, r = 0, er = 0, bb = 0, so = 0;
    bool operator==(const PitcherTotals&) const = default;
};
using Key = std::pair<std::string, std::string>;  // team name (12), name as the box score shows it

// Every box score of the file, added up by team and player.
struct BoxTotals {
    int games = 0;
    std::map<Key, BatterTotals> batters;
    std::map<Key, PitcherTotals> pitchers;
};

int Digit(char c) { return c == ' ' ? 0 : c - '0'; }

int Number(const std::string& s) { return Trimmed(s).empty() ? 0 : std::stoi(Trimmed(s)); }

// A pitcher's name without the decision mark and season record.
std::string PitcherName(std::string name) {
    name = Trimmed(name);
    const size_t paren = name.find('(');
    if (paren != std::string::npos) name = Trimmed(name.substr(0, paren));
    for (const char* mark : {" W", " L", " S"})
        if (name.size() > 2 && name.compare(name.size() - 2, 2, mark) == 0)
            name = Trimmed(name.substr(0, name.size() - 2));
    return name;
}

BoxTotals ReadBoxScores(const std::vector<std::string>& lines) {
    BoxTotals t;
    enum class Part { None, Batting, Pitching } part = Part::None;
    std::string teams[2];
    for (const std::string& raw : lines) {
        const std::string line = raw + std::string(100, ' ');
        if (raw.find(" AB R H B W K") != std::string::npos) {
            ++t.games;
            teams[0] = line.substr(0, 12);
            teams[1] = line.substr(45, 12);
            part = Part::Batting;
            continue;
        }
        if (raw.compare(0, 7, "Pitcher") == 0) {
            part = Part::Pitching;
            continue;
        }
        if (Trimmed(raw).empty()) {
            part = Part::None;
            continue;
        }
        for (int side = 0; side < 2; ++side) {
            const std::string cols = line.substr(side == 0 ? 0 : 45, 45);
            if (part == Part::Batting) {
                const std::string name = Trimmed(cols.substr(2, 11));
                if (name.empty()) continue;
                BatterTotals& b = t.batters[{teams[side], name}];
                b.ab += Digit(cols[14]);
                b.r += Digit(cols[16]);
                b.h += Digit(cols[18]);
                b.rbi += Digit(cols[20]);
                b.bb += Digit(cols[22]);
                b.k += Digit(cols[24]);
            } else if (part == Part::Pitching) {
                const std::string name = PitcherName(cols.substr(0, 18));
                if (name.empty() || name.back() == ':') continue;  // the notes below the pitchers
                if (cols.substr(18, 21).find_first_not_of(" 0123456789/") != std::string::npos) continue;
                PitcherTotals& p = t.pitchers[{teams[side], name}];
                const std::string frac = cols.substr(21, 3);
                p.outs += 3 * Number(cols.substr(18, 2)) + (frac == "1/3" ? 1 : frac == "2/3" ? 2 : 0);
                p.h += Number(cols.substr(24, 3));
                p.r += Number(cols.substr(27, 3));
                p.er += Number(cols.substr(30, 3));
                p.bb += Number(cols.substr(33, 3));
                p.so += Number(cols.substr(36, 3));
            }
        }
    }
    return t;
}

// The names the box score may show for a player: the last name, or the first
// initial and the last name when a team mate shares it.
std::vector<std::string> ShortNames(const bb::PlayerKeyFields& rec) {
    const std::string full = Trimmed(rec.PlayerName.str());
    const size_t comma = full.find(',');
    const std::string last = full.substr(0, comma);
    const std::string first = comma == std::string::npos ? "" : Trimmed(full.substr(comma + 1));
    std::vector<std::string> names = {last};
    if (!first.empty()) names.push_back(first.substr(0, 1) + "." + last);
    return names;
}

// The one box score key of the team whose name the record's short name
// starts with ("" when none, "?" when several).
template <class Totals>
std::string MatchBoxName(const std::map<Key, Totals>& box, const bb::PlayerKeyFields& rec, size_t width) {
    std::string found;
    for (const std::string& candidate : ShortNames(rec)) {
        const std::string shown = candidate.substr(0, width);
        for (const auto& [key, totals] : box) {
            if (key.first != rec.TeamName.str()) continue;
            const bool same =
                width != 0 ? key.second == shown : candidate.compare(0, key.second.size(), key.second) == 0;
            if (!same) continue;
            if (!found.empty() && found != key.second) return "?";
            found = key.second;
        }
    }
    return found;
}

TEST(CommandLineRunsE2E, SeasonFromAScriptKeepsItsStatisticsConsistent) {
    HomeCopy home;
    const pid_t pid =
        StartHeadless(home, {"/V:25NHER", "/H:25AKES", "/N:20", "/ST:T1", "/LS:T1.TXT", "/BX:T1BOX.TXT", "/X"});
    ASSERT_GT(pid, 0);
    ASSERT_EQ(WaitFor(pid), 0) << home.Lines("stderr.txt").size();

    const auto results = Records<bb::GameResultRecord>(home.Bytes("T1.STS"));
    ASSERT_EQ(results.size(), 20u);
    EXPECT_EQ(home.Lines("T1.TXT").size(), 80u);
    const std::vector<std::string> boxLines = home.Lines("T1BOX.TXT");
    const BoxTotals box = ReadBoxScores(boxLines);
    EXPECT_EQ(box.games, 20);

    const auto batting = PlayerRecords<bb::BatterStatRecord>(home.Bytes("T1.STB"));
    const auto pitching = PlayerRecords<bb::PitcherStatRecord>(home.Bytes("T1.STP"));
    const auto fielding = PlayerRecords<bb::FielderStatRecord>(home.Bytes("T1.STF"));
    ASSERT_FALSE(batting.empty());
    ASSERT_FALSE(pitching.empty());

    // Each team's runs and hits: the game results against its batters.
    std::map<std::string, std::pair<int, int>> fromResults, fromBatters;
    for (const auto& g : results) {
        for (const bb::GameResultTeam* team : {&g.Visitor, &g.Home}) {
            fromResults[team->Name.str()].first += team->Runs;
            fromResults[team->Name.str()].second += team->Hits;
        }
    }
    for (const auto& b : batting) {
        fromBatters[b.TeamName.str()].first += b.Runs;
        fromBatters[b.TeamName.str()].second += b.Hits;
    }
    EXPECT_EQ(fromResults.size(), 2u);
    EXPECT_EQ(fromBatters, fromResults);

    // Each player's totals: his records against the sum of his box score lines.
    std::map<Key, bool> matched;
    for (const auto& b : batting) {
        const std::string name = MatchBoxName(box.batters, b, 11);
        ASSERT_NE(name, "?") << b.PlayerName.str();
        const BatterTotals mine{b.AtBats, b.Runs, b.Hits, b.RBI, b.Walks, b.Strikeouts};
        if (name.empty()) {
            EXPECT_EQ(mine, BatterTotals{}) << b.PlayerName.str();  // a pitcher who never batted
            continue;
        }
        matched[{b.TeamName.str(), name}] = true;
        EXPECT_EQ(mine, box.batters.at({b.TeamName.str(), name})) << b.PlayerName.str();
    }
    for (const auto& [key, totals] : box.batters) EXPECT_TRUE(matched[key]) << "no batting record: " << key.second;

    matched.clear();
    for (const auto& p : pitching) {
        const std::string name = MatchBoxName(box.pitchers, p, 0);
        ASSERT_NE(name, "?") << p.PlayerName.str();
        if (name.empty()) continue;
        matched[{p.TeamName.str(), name}] = true;
        const PitcherTotals mine{
            3 * p.InningsWhole + p.InningsOuts, p.HitsAllowed, p.RunsAllowed, p.EarnedRuns, p.Walks, p.Strikeouts};
        EXPECT_EQ(mine, box.pitchers.at({p.TeamName.str(), name})) << p.PlayerName.str();
    }
    for (const auto& [key, totals] : box.pitchers) EXPECT_TRUE(matched[key]) << "no pitching record: " << key.second;

    // Everybody who played has a fielding record too.
    std::map<std::string, bool> fielders;
    for (const auto& f : fielding) fielders[f.TeamName.str() + f.PlayerName.str()] = true;
    for (const auto& b : batting) {
        if (b.Games > 0) {
            EXPECT_TRUE(fielders[b.TeamName.str() + b.PlayerName.str()]) << b.PlayerName.str();
        }
    }
    for (const auto& p : pitching) EXPECT_TRUE(fielders[p.TeamName.str() + p.PlayerName.str()]) << p.PlayerName.str();
}

TEST(CommandLineRunsE2E, SignalDuringARunSavesWhatWasPlayed) {
    HomeCopy home;
    const pid_t pid = StartHeadless(home, {"/V:25NHER", "/H:25AKES", "/N:5000", "/ST:T2", "/X"});
    ASSERT_GT(pid, 0);
    // Until some games are in the game results file.
    for (int i = 0; i < 300 && plat::FileLength(home.path("T2.STS")) < 3 * 112; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitFor(pid), 128 + SIGTERM);

    const auto results = Records<bb::GameResultRecord>(home.Bytes("T2.STS"));
    ASSERT_GE(results.size(), 3u);
    ASSERT_LT(results.size(), 5000u);
    int runs = 0, batterRuns = 0;
    for (const auto& g : results) runs += g.Visitor.Runs + g.Home.Runs;
    const auto batting = PlayerRecords<bb::BatterStatRecord>(home.Bytes("T2.STB"));
    for (const auto& b : batting) batterRuns += b.Runs;
    // The saved statistics hold exactly the games of the results file.
    EXPECT_EQ(batterRuns, runs);
}

// The first child process of a process (0 when none).
int ChildOf(int pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    int child = 0;
    return f >> child ? child : 0;
}

// The first line of the play-by-play ticker, right of the scoreboard.
std::string TickerLine(const std::string& screen) {
    const std::string bar = "\u2502";
    const size_t rowStart = screen.find('\n') + 1;
    const std::string row = screen.substr(rowStart, screen.find('\n', rowStart) - rowStart);
    size_t at = row.find(bar);
    if (at != std::string::npos) at = row.find(bar, at + bar.size());
    if (at == std::string::npos) return "";
    const size_t from = at + bar.size();
    return Trimmed(row.substr(from, row.find(bar, from) - from));
}

// The ticker showed `count` different lines of play-by-play.
bool SawNarration(e2e::TmuxSession& s, size_t count, int timeoutMs) {
    std::vector<std::string> seen;
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        const std::string line = TickerLine(s.Capture());
        if (!line.empty() && std::find(seen.begin(), seen.end(), line) == seen.end()) seen.push_back(line);
        if (seen.size() >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// A copy of the shipped home whose games last one inning (extra innings with a runner on second).
void OneInningGames(HomeCopy& home) {
    std::vector<std::string> cfg = home.Lines("BASEBALL.CFG");
    for (std::string& line : cfg)
        if (line.compare(0, 19, "REGULATION-INNINGS=") == 0) line = "REGULATION-INNINGS=1";
    ASSERT_TRUE(plat::WriteTextLines(home.path("BASEBALL.CFG"), cfg));
}

// A one-game run in a tmux pane of the large console; both teams computer-managed
// ("/N:1" alone would be a manual game).
bool StartOneGame(e2e::TmuxSession& s, HomeCopy& home, const char* delay) {
    e2e::TmuxOptions o;
    o.rows = 44;
    o.cols = 102;
    o.dir = home.dir();
    o.env = {{"BASEBALL_SEED", "12345"}};
    return s.Start(
        {BASEBALL_BINARY, "/V:25NHER", "/H:25AKES", "/N:1", "/VAM", "/HAM", "/AUR:Y", "/ST:T3", delay, "/S:N"}, o);
}

// One one-inning game in a tmux pane, its home a fresh copy of the shipped one.
class OneInningGameInATerminal : public ::testing::Test {
protected:
    void SetUp() override {
        if (!e2e::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
        OneInningGames(home);
    }
    bool Start(const char* delay) { return StartOneGame(s, home, delay); }
    HomeCopy home;
    e2e::TmuxSession s;
};

TEST_F(OneInningGameInATerminal, NarratedGameInATerminalTellsThePlaysAndQuitsSaved) {
    ASSERT_TRUE(Start("/DEL:1"));
    ASSERT_TRUE(s.WaitForText("Game: 1 of 1", 20000)) << s.Capture();
    ASSERT_TRUE(SawNarration(s, 4, 30000)) << s.Capture();  // the plays told on the game screen
    // "Q" twice during the game ends the program, the game so far saved.
    ASSERT_TRUE(s.SendText("q"));
    ASSERT_TRUE(s.WaitForText("Hit \"Q\" again to Quit", 20000)) << s.Capture();
    ASSERT_TRUE(s.SendText("q"));
    int code = -1;
    ASSERT_TRUE(s.WaitForExit(code)) << s.Capture();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(s.Format("#{alternate_on}"), "0");
    // The statistics files were written; the unfinished game is not counted in them.
    EXPECT_GE(plat::FileLength(home.path("T3.STB")), 0);
    EXPECT_EQ(Records<bb::GameResultRecord>(home.Bytes("T3.STS")).size(), 0u);
}

TEST_F(OneInningGameInATerminal, GameInATerminalEndsAtThePostGameMenu) {
    // Without a delay the game is played at once; the screens after it are the same.
    ASSERT_TRUE(Start("/DEL:0"));
    ASSERT_TRUE(s.WaitForText("That's the ballgame!", 60000)) << s.Capture();
    const std::string menu = s.Capture();
    EXPECT_NE(menu.find("Game: 1 of 1"), std::string::npos) << menu;
    EXPECT_NE(menu.find("New  Box  Card  Results  Stats  Doc  Quit"), std::string::npos) << menu;
    EXPECT_NE(menu.find("WINNER:"), std::string::npos) << menu;

    ASSERT_TRUE(s.SendText("q"));
    ASSERT_TRUE(s.WaitForText("Return to Main Menu? [y/N]")) << s.Capture();
    ASSERT_TRUE(s.SendText("n"));
    int code = -1;
    ASSERT_TRUE(s.WaitForExit(code)) << s.Capture();
    EXPECT_EQ(code, 0);
    // The game is in the statistics: the menu's "Q" saved it.
    EXPECT_EQ(Records<bb::GameResultRecord>(home.Bytes("T3.STS")).size(), 1u);
    EXPECT_FALSE(PlayerRecords<bb::BatterStatRecord>(home.Bytes("T3.STB")).empty());
}

TEST_F(OneInningGameInATerminal, OptionsDuringANarratedGameAndPlayAgainAfterIt) {
    ASSERT_TRUE(Start("/DEL:1"));
    ASSERT_TRUE(s.WaitForText("Game: 1 of 1", 20000)) << s.Capture();
    // "O" opens the options form at the next pitch; quick play finishes the game at once.
    ASSERT_TRUE(s.SendText("o"));
    ASSERT_TRUE(s.WaitForText("Quick-Play game:      [Y/N] N", 20000)) << s.Capture();
    const std::string form = s.Capture();
    EXPECT_NE(form.find("Delay (Play-by-Play)  [0-7] 1"), std::string::npos) << form;
    EXPECT_NE(form.find("ESC (or close) to Exit"), std::string::npos) << form;
    ASSERT_TRUE(s.SendText("y"));
    ASSERT_TRUE(s.SendKeys({"Escape"}));
    ASSERT_TRUE(s.WaitForText("That's the ballgame!", 20000)) << s.Capture();

    // After the game: "Play again with same teams?"; F3 goes back to the menu.
    ASSERT_TRUE(s.SendKeys({"Enter"}));
    ASSERT_TRUE(s.WaitForText("Play again with same teams? [y/N] N", 5000)) << s.Capture();
    ASSERT_TRUE(s.SendKeys({"F3"}));
    for (int waited = 0; waited < 5000 && s.Capture().find("Play again") != std::string::npos; waited += 100)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_NE(s.Capture().find("That's the ballgame!"), std::string::npos) << s.Capture();
    ASSERT_TRUE(s.SendText("q"));
    ASSERT_TRUE(s.WaitForText("Return to Main Menu? [y/N]")) << s.Capture();
    ASSERT_TRUE(s.SendText("n"));
    int code = -1;
    ASSERT_TRUE(s.WaitForExit(code)) << s.Capture();
    EXPECT_EQ(code, 0);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    return lines;
}

// Polls the pane, with its colours, until it shows `want`.
bool ShowsAgain(e2e::TmuxSession& s, const std::string& want) {
    for (int waited = 0; waited < 5000; waited += 50) {
        if (s.Capture(true) == want) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(CommandLineRunsE2E, ResizedTerminalShowsTheWholeGameAgain) {
    if (!e2e::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    HomeCopy home;
    e2e::TmuxSession s;
    // Pauses of two seconds between plays: a resize must not wait for their end.
    ASSERT_TRUE(StartOneGame(s, home, "/DEL:2"));
    ASSERT_TRUE(s.WaitForText("Game: 1 of 1", 20000)) << s.Capture();
    ASSERT_TRUE(SawNarration(s, 2, 30000)) << s.Capture();

    // Too small for the game: the terminal says so rather than showing it cut.
    ASSERT_TRUE(s.Resize(25, 80));
    ASSERT_TRUE(s.WaitForText("The terminal is too small", 1000)) << s.Capture();
    EXPECT_NE(s.Capture().find("needs at least 102 columns and 44 rows"), std::string::npos) << s.Capture();
    // Back at full size, the whole frame is there again while the game plays on.
    ASSERT_TRUE(s.Resize(44, 102));
    EXPECT_TRUE(s.WaitForText(" Options  Box  Card  Results  Quit", 1000)) << s.Capture();
    const std::vector<std::string> rows = Lines(s.Capture());
    ASSERT_EQ(rows.size(), 44u);
    EXPECT_EQ(rows[0].substr(rows[0].size() - 3), "\u2555") << rows[0];  // the scoreboard's right corner

    // "Q" asks before it quits: the game waits there, its whole screen shown.
    ASSERT_TRUE(s.SendText("q"));
    ASSERT_TRUE(s.WaitForText("Hit \"Q\" again to Quit", 20000)) << s.Capture();
    const std::string before = s.Capture(true);
    ASSERT_TRUE(s.Resize(25, 80));
    ASSERT_TRUE(s.WaitForText("The terminal is too small", 1000)) << s.Capture();
    ASSERT_TRUE(s.Resize(44, 102));
    EXPECT_TRUE(ShowsAgain(s, before)) << s.Capture();

    // A terminal that lost its cells while the program was not looking, and
    // is back at the old size when it looks, is drawn again all the same.
    const int program = ChildOf(s.PanePid());
    ASSERT_GT(program, 0);
    ASSERT_EQ(kill(program, SIGSTOP), 0);
    ASSERT_TRUE(s.Resize(25, 80));
    {
        std::ofstream tty(s.Format("#{pane_tty}"));
        tty << "\033[2J" << std::flush;
    }
    ASSERT_TRUE(s.Resize(44, 102));
    ASSERT_EQ(kill(program, SIGCONT), 0);
    EXPECT_TRUE(ShowsAgain(s, before)) << s.Capture();
}

TEST(CommandLineRunsE2E, InterruptInATerminalRestoresItAndEnds) {
    if (!e2e::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    HomeCopy home;
    e2e::TmuxSession s;
    e2e::TmuxOptions o;
    o.dir = home.dir();
    o.env = {{"BASEBALL_SEED", "12345"}};
    ASSERT_TRUE(s.Start({BASEBALL_BINARY, "/V:25NHER", "/H:25AKES", "/N:20", "/ST:T4", "/DEL:1", "/S:N"}, o));
    ASSERT_TRUE(s.WaitForText("Game: 1 of 20", 20000)) << s.Capture();
    ASSERT_TRUE(SawNarration(s, 2, 30000)) << s.Capture();
    // Ctrl-C would reach the pane's shell too; the program alone gets it here.
    const int program = ChildOf(s.PanePid());
    ASSERT_GT(program, 0);
    ASSERT_EQ(kill(program, SIGINT), 0);
    int code = -1;
    ASSERT_TRUE(s.WaitForExit(code)) << s.Capture();
    EXPECT_EQ(code, 128 + SIGINT);
    EXPECT_EQ(s.Format("#{alternate_on}"), "0");
    // Saved as "Q" twice would: the files exist, with no game finished yet.
    EXPECT_GE(plat::FileLength(home.path("T4.STB")), 0);
    EXPECT_EQ(Records<bb::GameResultRecord>(home.Bytes("T4.STS")).size(), 0u);
}

}  // namespace
