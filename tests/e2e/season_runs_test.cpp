// Seasons and series run from the command line with the real program: the
// shipped schedule killed (SIGKILL) at random moments and resumed each time
// until it has been played to its end, with no game lost or counted twice;
// the same files whatever the commit interval; saves that fail, a finished
// season run again, lost restart data, two runs on one set of files; and the
// shipped series.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/run_helpers.h"
#include "shared/standings.h"
#include "shared/stat_records.h"

namespace {

using namespace runs;

constexpr int64_t kResultBytes = bb::GameResultRecord::kBytes;

// The games of a schedule file in the order it plays them: visiting and home
// team files, once for each game of a slot ("/N:" in its options).
std::vector<std::pair<std::string, std::string>> ScheduleGames(const std::vector<uint8_t>& file) {
    constexpr size_t kLine = 430, kSlot = 28;
    std::vector<std::pair<std::string, std::string>> games;
    for (size_t at = kLine; at + kLine <= file.size(); at += kLine) {
        const std::string line(file.begin() + static_cast<ptrdiff_t>(at),
                               file.begin() + static_cast<ptrdiff_t>(at + kLine));
        if (line[0] == 'D') continue;
        for (size_t base = 10; base + kSlot <= kLine; base += kSlot) {
            const std::string visitor = Trimmed(line.substr(base, 8)), home = Trimmed(line.substr(base + 8, 8));
            if (visitor.empty() || home.empty()) continue;
            const std::string options = line.substr(base + 16, 12);
            const size_t n = options.find("/N:");
            const int count = n == std::string::npos ? 1 : std::stoi(options.substr(n + 3, 3));
            for (int k = 0; k < count; ++k) games.emplace_back(visitor, home);
        }
    }
    return games;
}

struct TeamRecord {
    int runs = 0, hits = 0, won = 0, lost = 0;
};

// What the game results say of each team.
std::map<std::string, TeamRecord> FromResults(const std::vector<bb::GameResultRecord>& results) {
    std::map<std::string, TeamRecord> teams;
    for (const auto& g : results) {
        TeamRecord& v = teams[g.Visitor.Name.str()];
        TeamRecord& h = teams[g.Home.Name.str()];
        v.runs += g.Visitor.Runs;
        v.hits += g.Visitor.Hits;
        h.runs += g.Home.Runs;
        h.hits += g.Home.Hits;
        const bool homeWon = g.Home.Runs > g.Visitor.Runs;
        ++(homeWon ? h.won : v.won);
        ++(homeWon ? v.lost : h.lost);
    }
    return teams;
}

int32_t GamesPlayedOfRestartRecord(const std::vector<uint8_t>& res) {
    if (res.size() < 30) return -1;
    return static_cast<int32_t>(static_cast<uint32_t>(res[26]) | static_cast<uint32_t>(res[27]) << 8 |
                                static_cast<uint32_t>(res[28]) << 16 | static_cast<uint32_t>(res[29]) << 24);
}

// The shipped schedule cut to its header and first date lines: a short season.
void CutSchedule(const HomeCopy& home, int dateLines) {
    std::vector<uint8_t> sched = home.Bytes("SEASON25.SCH");
    sched.resize(std::min(sched.size(), static_cast<size_t>(dateLines + 1) * 430));
    ASSERT_TRUE(plat::ReplaceFile(home.path("SEASON25.SCH"), sched));
}

bool Said(const HomeCopy& home, const std::string& text) {
    std::string all;
    for (const std::string& line : home.Lines("stderr.txt")) all += line + "\n";
    return all.find(text) != std::string::npos;
}

std::string StderrText(const HomeCopy& home) {
    std::string all;
    for (const std::string& line : home.Lines("stderr.txt")) all += line + "\n";
    return all;
}

class ShippedSeason : public ::testing::Test {
protected:
    HomeCopy home;
    const std::vector<std::string> command = {"/SCH:SEASON25.SCH", "/ST:S1", "/X"};
    std::vector<std::pair<std::string, std::string>> schedule = ScheduleGames(home.Bytes("SEASON25.SCH"));
    std::map<std::string, std::string> nameOfFile;  // what each team file is called in the results

    int64_t ResultsLength() const { return plat::FileLength(home.path("S1.STS")); }

    void UseShortSeason(int dateLines) {
        CutSchedule(home, dateLines);
        schedule = ScheduleGames(home.Bytes("SEASON25.SCH"));
    }

    int Run(const RunEnv& env = {}) {
        const pid_t pid = StartHeadless(home, command, env);
        return pid > 0 ? WaitFor(pid) : -1;
    }

    // The files as a finished save leaves them: the game results are the
    // first games of the schedule, once each, and the batting file and the
    // standings (when asked for) hold exactly those games.
    void CheckSavedRun(bool standings) {
        const auto results = Records<bb::GameResultRecord>(home.Bytes("S1.STS"));
        ASSERT_EQ(static_cast<int64_t>(results.size()) * kResultBytes, ResultsLength()) << "a record cut short";
        ASSERT_LE(results.size(), schedule.size());
        // Game k of the results is game k of the schedule: one name for each
        // team file, and no name for two of them.
        std::set<std::string> names;
        for (size_t k = 0; k < results.size(); ++k) {
            const std::pair<std::string, std::string> files = schedule[k];
            for (const auto& [file, name] : {std::pair{files.first, results[k].Visitor.Name.str()},
                                             std::pair{files.second, results[k].Home.Name.str()}}) {
                auto [it, fresh] = nameOfFile.emplace(file, name);
                ASSERT_EQ(it->second, name) << "game " << k + 1 << " is not the schedule's (" << file << ")";
                if (fresh) {
                    ASSERT_TRUE(names.insert(name).second) << name;
                }
            }
        }

        const std::map<std::string, TeamRecord> teams = FromResults(results);
        std::map<std::string, std::pair<int, int>> batters;
        for (const auto& b : PlayerRecords<bb::BatterStatRecord>(home.Bytes("S1.STB"))) {
            batters[b.TeamName.str()].first += b.Runs;
            batters[b.TeamName.str()].second += b.Hits;
        }
        for (const auto& [name, t] : teams) {
            EXPECT_EQ(batters[name], std::make_pair(t.runs, t.hits)) << name << " after " << results.size();
        }
        if (!standings) return;

        EXPECT_EQ(GamesPlayedOfRestartRecord(home.Bytes("S1.RES")), static_cast<int32_t>(results.size()));
        const std::vector<uint8_t> rows = home.Bytes("S1.STD");
        std::map<std::string, std::pair<int, int>> table;
        for (size_t at = 0; at + bb::StandingsEntry::kBytes <= rows.size(); at += bb::StandingsEntry::kBytes) {
            bb::StandingsEntry e;
            bb::DecodeStandingsEntry(std::span<const uint8_t>(rows.data() + at, bb::StandingsEntry::kBytes), e);
            table[e.TeamName.str()] = {e.Won, e.Lost};
        }
        std::map<std::string, std::pair<int, int>> implied;
        for (const auto& [name, t] : teams) implied[name] = {t.won, t.lost};
        EXPECT_EQ(table, implied) << "after " << results.size();
    }

    // The season played to its end: every game once, no restart files left,
    // the schedule's header no longer lists the statistics file.
    void CheckFinishedSeason() {
        CheckSavedRun(false);
        const auto results = Records<bb::GameResultRecord>(home.Bytes("S1.STS"));
        EXPECT_EQ(results.size(), schedule.size());
        for (const char* gone : {"S1.RES", "S1.ROT", "S1.STD", "S1.CKJ", "S1.STB.CKN", "S1.RES.CKN"})
            EXPECT_FALSE(home.Has(gone)) << gone;
        const std::vector<uint8_t> sched = home.Bytes("SEASON25.SCH");
        EXPECT_EQ(std::string(sched.begin() + 18, sched.begin() + 178).find("S1"), std::string::npos);
    }
};

// The game numbers of a line score or box score file: "  #", the number and
// a row of dashes open each game's lines. (A line-score row shows an inning of
// ten runs or more as "#", so "  #" alone may stand in a row too.)
std::vector<int> OutputGames(const std::vector<std::string>& lines) {
    std::vector<int> games;
    for (const std::string& line : lines) {
        const size_t at = line.find("  #");
        if (at == std::string::npos) continue;
        char* end = nullptr;
        const long number = std::strtol(line.c_str() + at + 3, &end, 10);
        std::string_view rest(end);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        if (end != line.c_str() + at + 3 && rest.starts_with("---")) games.push_back(static_cast<int>(number));
    }
    return games;
}

// What keeps the game numbers of an output from being 1 to `games` once
// each in order: games missing, games there twice, games out of order; ""
// when nothing does.
std::string GamesOutOfPlace(const std::vector<int>& numbers, size_t games) {
    std::map<int, int> seen;
    std::string missing, twice, order, outside;
    for (size_t k = 0; k < numbers.size(); ++k) {
        if (numbers[k] < 1 || numbers[k] > static_cast<int>(games)) outside += " " + std::to_string(numbers[k]);
        if (++seen[numbers[k]] == 2) twice += " " + std::to_string(numbers[k]);
        if (k > 0 && numbers[k] <= numbers[k - 1] && order.empty())
            order = " " + std::to_string(numbers[k]) + " after " + std::to_string(numbers[k - 1]);
    }
    for (int g = 1; g <= static_cast<int>(games); ++g)
        if (seen.count(g) == 0) missing += " " + std::to_string(g);
    std::string said;
    if (!missing.empty()) said += "missing:" + missing + "; ";
    if (!twice.empty()) said += "twice:" + twice + "; ";
    if (!order.empty()) said += "out of order:" + order + "; ";
    if (!outside.empty()) said += "no such game:" + outside + "; ";
    return said;
}

// The seed of the kill moments: BASEBALL_KILL_SEED when it is set to a
// number, else a new one.
unsigned KillSeed() {
    if (const char* given = std::getenv("BASEBALL_KILL_SEED"); given != nullptr && *given != '\0') {
        char* end = nullptr;
        const unsigned long value = std::strtoul(given, &end, 10);
        if (end != nullptr && *end == '\0') return static_cast<unsigned>(value);
        ADD_FAILURE() << "BASEBALL_KILL_SEED is not a number: " << given;
    }
    return std::random_device{}();
}

TEST_F(ShippedSeason, KilledAtRandomMomentsItResumesWithEveryGameOnce) {
    ASSERT_EQ(schedule.size(), 1296u);
    // With a line score and a box score file: the outputs of games played
    // again are neither lost nor written twice.
    const std::vector<std::string> command = {"/SCH:SEASON25.SCH", "/ST:S1", "/LS:S1LS.TXT", "/BX:S1BOX.TXT", "/X"};
    const int64_t full = static_cast<int64_t>(schedule.size()) * kResultBytes;
    // A new seed each run, printed, so that a failure can be replayed with
    // BASEBALL_KILL_SEED set to it.
    const unsigned seed = KillSeed();
    std::printf("kill moments seed %u (replay with BASEBALL_KILL_SEED=%u)\n", seed, seed);
    std::fflush(stdout);
    SCOPED_TRACE("kill moments seed " + std::to_string(seed));
    std::mt19937 draw(seed);
    // Commits every game (a few rounds: each waits for the disk), every few
    // games, and about every second: the games since the last one are
    // played again after a kill.
    const char* const intervals[] = {"20", "100", "1000"};

    // Each round lets the run play a few more games, then kills it at a
    // moment drawn within the game or the save that follows; every third
    // round ends with SIGTERM instead, after which the saved files are
    // checked. The last rounds aim at the last games and the moments after
    // them, when the run commits its end and stops.
    bool finished = false;
    for (int round = 1; round <= 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool last = round > 22;
        const int64_t before = ResultsLength();
        const int64_t target = last ? full - kResultBytes * std::uniform_int_distribution<int>(0, 12)(draw)
                                    : before + kResultBytes * std::uniform_int_distribution<int>(1, 60)(draw);
        const RunEnv env{{{"BASEBALL_COMMIT_MS",
                           round % 10 == 1 ? "0" : intervals[std::uniform_int_distribution<int>(0, 2)(draw)]}}};
        const pid_t pid = StartHeadless(home, command, env);
        ASSERT_GT(pid, 0);
        int code = 0;
        bool ended = false, moved = false;  // moved: this run has cut back or added a result
        for (int waited = 0; waited < 120000 && !(ended = Ended(pid, code)); waited += 2) {
            const int64_t now = ResultsLength();
            moved = moved || now != before;
            if (moved && now >= target) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!ended) {
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(draw)));
            const bool term = round % 3 == 0;
            kill(pid, term ? SIGTERM : SIGKILL);
            code = WaitFor(pid);
            // The run may have ended by itself in the moment before the signal.
            ended = code == 0;
            if (!ended) {
                ASSERT_EQ(code, 128 + (term ? SIGTERM : SIGKILL));
                if (term && home.Has("S1.RES")) CheckSavedRun(true);
                if (HasFatalFailure()) return;
                continue;
            }
        }
        // Only a whole season ends the run; after it, a run plays nothing and says so.
        ASSERT_EQ(code, 0) << StderrText(home);
        ASSERT_TRUE(last) << "the run ended early";
        if (finished) {
            EXPECT_TRUE(Said(home, "played through")) << StderrText(home);
        }
        finished = true;
        EXPECT_EQ(ResultsLength(), full);
    }

    const pid_t last = StartHeadless(home, command);
    ASSERT_GT(last, 0);
    ASSERT_EQ(WaitFor(last), 0) << StderrText(home);
    CheckFinishedSeason();
    const auto results = Records<bb::GameResultRecord>(home.Bytes("S1.STS"));
    const std::map<std::string, TeamRecord> teams = FromResults(results);
    EXPECT_EQ(teams.size(), 16u);
    for (const auto& [name, t] : teams) EXPECT_EQ(t.won + t.lost, 162) << name;
    // The outputs of a commit's games are appended by it: every game's line
    // score is there once, in the order of the games.
    for (const char* file : {"S1LS.TXT", "S1BOX.TXT"})
        EXPECT_EQ(GamesOutOfPlace(OutputGames(home.Lines(file)), schedule.size()), "") << file;

    // A second run of the finished season plays nothing and says so.
    const std::vector<uint8_t> batting = home.Bytes("S1.STB");
    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(Said(home, "hold the schedule SEASON25.SCH played through (1296 games)")) << StderrText(home);
    EXPECT_EQ(ResultsLength(), full);
    EXPECT_EQ(home.Bytes("S1.STB"), batting);
}

TEST(SeasonCommits, TheFilesAreTheSameWhateverTheCommitInterval) {
    // Every game committed, or only where the run stops and ends: the same
    // games with the same seed, the same files byte for byte.
    std::vector<std::vector<uint8_t>> files[2];
    const char* const intervals[] = {"0", "3600000"};
    for (int k = 0; k < 2; ++k) {
        HomeCopy home;
        CutSchedule(home, 12);
        const pid_t pid =
            StartHeadless(home, {"/SCH:SEASON25.SCH", "/ST:S1", "/X"}, RunEnv{{{"BASEBALL_COMMIT_MS", intervals[k]}}});
        ASSERT_GT(pid, 0);
        ASSERT_EQ(WaitFor(pid), 0) << StderrText(home);
        for (const char* name : {"S1.STS", "S1.STB", "S1.STP", "S1.STF", "S1.STH"})
            files[k].push_back(home.Bytes(name));
        EXPECT_EQ(files[k][0].size(), 96u * kResultBytes);
    }
    EXPECT_EQ(files[0], files[1]);
}

// The names of each team's batting lines in each game of a box score file
// (the two columns of batters: a position digit or a blank, the name, six
// figures).
std::vector<std::vector<std::string>> BattingLinesByGame(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> sides;
    auto isRow = [](const std::string& s) {
        if (s.size() < 26 || !(s[0] == ' ' || std::isdigit(static_cast<unsigned char>(s[0]))) || s[1] != ' ')
            return false;
        if (Trimmed(s.substr(2, 12)).empty()) return false;
        bool figure = false;
        for (size_t k = 14; k < 26; ++k) {
            if (std::isdigit(static_cast<unsigned char>(s[k])))
                figure = true;
            else if (s[k] != ' ')
                return false;
        }
        return figure;
    };
    for (const std::string& line : lines) {
        if (line.find("  # ") != std::string::npos && line.find("----") != std::string::npos) {
            sides.emplace_back();
            sides.emplace_back();
            continue;
        }
        if (sides.empty()) continue;
        for (size_t side = 0; side < 2; ++side) {
            const size_t at = side == 0 ? 0 : 45;
            if (line.size() < at + 26) continue;
            const std::string seg = line.substr(at, 26);
            if (isRow(seg)) sides[sides.size() - 2 + side].push_back(Trimmed(seg.substr(2, 12)));
        }
    }
    return sides;
}

// A player listed among the pitchers and among the hitters (here the
// Herons' first starter also plays right field, and a reliever sits on the
// bench as a hitter): he comes into a game once, with one batting line, and
// every line reaches the batting file, which adds up to the game results.
TEST_F(ShippedSeason, APlayerListedAsPitcherAndHitterComesIntoAGameOnce) {
    UseShortSeason(6);
    std::vector<uint8_t> file = home.Bytes("25NHER.DAT");
    std::string text(file.begin(), file.end());
    auto replace = [&text](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("Wenanmont, Riton ", "Calaworth, Maley ");
    const size_t bench = text.find("       8 Gilard, Lemon");
    ASSERT_NE(bench, std::string::npos);
    const size_t end = text.find("\r\n", bench) + 2;
    std::string line = text.substr(bench, end - bench);
    line.replace(9, 17, "Dunen, Niden     ");
    text.insert(end, line);
    ASSERT_TRUE(plat::ReplaceFile(home.path("25NHER.DAT"), std::string_view(text)));

    const pid_t pid = StartHeadless(home, {"/SCH:SEASON25.SCH", "/ST:S1", "/BX:BOX.TXT", "/X"});
    ASSERT_GT(pid, 0);
    ASSERT_EQ(WaitFor(pid), 0) << StderrText(home);
    CheckFinishedSeason();
    const std::vector<std::vector<std::string>> games = BattingLinesByGame(home.Lines("BOX.TXT"));
    ASSERT_EQ(games.size(), 2 * schedule.size());
    for (size_t k = 0; k < games.size(); ++k) {
        std::vector<std::string> names = games[k];
        ASSERT_GE(names.size(), 9u) << "game " << k / 2 + 1;
        std::sort(names.begin(), names.end());
        const auto twice = std::adjacent_find(names.begin(), names.end());
        EXPECT_EQ(twice, names.end()) << *twice << " batted twice in game " << k / 2 + 1;
    }
}

TEST_F(ShippedSeason, AFailedSaveStopsTheRunWithTheFilesOfTheLastGoodSave) {
    UseShortSeason(12);
    // The fielding file outgrows the limit a few games in, as on a full disk.
    RunEnv env{{{"BASEBALL_COMMIT_MS", "0"}}, 40000};
    ASSERT_EQ(Run(env), 3) << StderrText(home);
    EXPECT_TRUE(Said(home, "The statistics and restart files of S1 could not be saved")) << StderrText(home);
    EXPECT_TRUE(Said(home, "The run stops here")) << StderrText(home);
    const int64_t saved = ResultsLength();
    EXPECT_GT(saved, 0);
    EXPECT_LT(saved, static_cast<int64_t>(schedule.size()) * kResultBytes);
    CheckSavedRun(true);
    if (HasFatalFailure()) return;

    // With room again, the same command goes on from there to the end.
    ASSERT_EQ(Run(), 0) << StderrText(home);
    CheckFinishedSeason();
}

TEST_F(ShippedSeason, AFinishedSeasonIsPlayedAgainOnlyOnceItsFilesAreCleared) {
    UseShortSeason(4);
    ASSERT_EQ(Run(), 0) << StderrText(home);
    CheckFinishedSeason();
    const std::vector<uint8_t> results = home.Bytes("S1.STS");
    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(Said(home, "hold the schedule SEASON25.SCH played through (32 games)")) << StderrText(home);
    EXPECT_EQ(home.Bytes("S1.STS"), results);

    for (const char* name : {"S1.STS", "S1.STB", "S1.STP", "S1.STF", "S1.STH"}) fs::remove(home.path(name));
    ASSERT_EQ(Run(), 0) << StderrText(home);
    nameOfFile.clear();
    CheckFinishedSeason();
}

TEST_F(ShippedSeason, LostRestartDataIsToldAndNothingIsPlayed) {
    UseShortSeason(12);
    const pid_t pid = StartHeadless(home, command, RunEnv{{{"BASEBALL_COMMIT_MS", "0"}}});
    ASSERT_GT(pid, 0);
    for (int waited = 0; waited < 120000 && ResultsLength() < 20 * kResultBytes; waited += 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    kill(pid, SIGTERM);
    ASSERT_EQ(WaitFor(pid), 128 + SIGTERM);
    for (const char* name : {"S1.RES", "S1.ROT", "S1.STD"}) fs::remove(home.path(name));
    const int64_t results = ResultsLength();
    const std::vector<uint8_t> batting = home.Bytes("S1.STB");

    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(Said(home, "The restart data of S1 is missing, but its statistics files hold")) << StderrText(home);
    EXPECT_EQ(ResultsLength(), results);
    EXPECT_EQ(home.Bytes("S1.STB"), batting);
    // Told again on the next try: the files stay as they are until cleared.
    EXPECT_EQ(Run(), 1);
}

TEST_F(ShippedSeason, ASecondRunOnTheSameFilesIsRefused) {
    UseShortSeason(40);
    const pid_t first = StartHeadless(home, command);
    ASSERT_GT(first, 0);
    for (int waited = 0; waited < 120000 && ResultsLength() < 5 * kResultBytes; waited += 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const pid_t second = fork();
    if (second == 0) {
        // The second run in the same folder, its messages in another file.
        if (chdir(home.dir().c_str()) != 0) _exit(126);
        const int in = open("/dev/null", O_RDONLY), err = open("stderr2.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(err, 2);
        dup2(err, 1);
        execl(BASEBALL_BINARY, BASEBALL_BINARY, "/SCH:SEASON25.SCH", "/ST:S1", "/X", static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(second, 0);
    const int code = WaitFor(second);
    int firstCode = 0;
    const bool firstEnded = Ended(first, firstCode);
    kill(first, SIGKILL);
    WaitFor(first);
    ASSERT_FALSE(firstEnded) << "the first run ended before the second one started";
    EXPECT_EQ(code, 1);
    std::vector<std::string> lines;
    plat::ReadTextLines(home.path("stderr2.txt"), lines);
    std::string said;
    for (const std::string& l : lines) said += l + "\n";
    EXPECT_NE(said.find("are in use by another run"), std::string::npos) << said;

    // Once the first run is gone, the same command resumes its season.
    ASSERT_EQ(Run(), 0) << StderrText(home);
    CheckFinishedSeason();
}

TEST(FailedWritesE2E, AGameResultThatCannotBeWrittenStopsTheRun) {
    HomeCopy home;
    // Older results fill the game results file up to the limit: the first
    // game's result does not fit, while the other files would.
    const std::string older(357 * kResultBytes, ' ');
    ASSERT_TRUE(plat::ReplaceFile(home.path("T1.STS"), older));
    const pid_t pid = StartHeadless(home, {"/V:25NHER", "/H:25AKES", "/N:3", "/ST:T1", "/X"}, RunEnv{{}, 40000});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitFor(pid), 3);
    EXPECT_TRUE(Said(home, "The result of this game could not be written to")) << StderrText(home);
    EXPECT_TRUE(Said(home, "The run stops here")) << StderrText(home);
    // Nothing of the game is kept: no statistics without its result.
    EXPECT_EQ(plat::FileLength(home.path("T1.STS")), static_cast<int64_t>(older.size()));
    EXPECT_FALSE(home.Has("T1.STB"));
}

TEST(GameOutputsE2E, AnOutputThatCannotBeWrittenIsToldOncePerRun) {
    HomeCopy home;
    const pid_t pid = StartHeadless(home, {"/V:25NHER", "/H:25AKES", "/N:3", "/ST:T1", "/BX:READ_ME.TXT\\BOX.TXT",
                                           "/LS:READ_ME.TXT\\LS.TXT", "/X"});
    ASSERT_GT(pid, 0);
    ASSERT_EQ(WaitFor(pid), 0);
    const std::string said = StderrText(home);
    for (const std::string what : {"The box score could not be written to", "The line score could not be written to"}) {
        const size_t first = said.find(what);
        EXPECT_NE(first, std::string::npos) << what << "\n" << said;
        EXPECT_EQ(said.find(what, first + 1), std::string::npos) << what << " told more than once";
    }
    // (A folder part that is a file: the outputs cannot be made.) The games
    // themselves are all recorded.
    EXPECT_EQ(plat::FileLength(home.path("T1.STS")), 3 * kResultBytes);
}

TEST(SeriesRunE2E, TheShippedSeriesPlaysItsSevenGames) {
    HomeCopy home;
    const pid_t pid = StartHeadless(home, {"/SER:FINALS7.SER", "/ST:F1", "/X"});
    ASSERT_GT(pid, 0);
    ASSERT_EQ(WaitFor(pid), 0) << home.Lines("stderr.txt").size();
    const auto results = Records<bb::GameResultRecord>(home.Bytes("F1.STS"));
    ASSERT_EQ(results.size(), 7u);
    // The file's order: two games at the Kestrels' park, three at the
    // Herons', two at the Kestrels'.
    std::string homes;
    for (const auto& g : results) homes += g.Home.Name.str() == results[0].Home.Name.str() ? 'A' : 'B';
    EXPECT_EQ(homes, "AABBBAA");
    const std::map<std::string, TeamRecord> teams = FromResults(results);
    ASSERT_EQ(teams.size(), 2u);
    for (const auto& [name, t] : teams) EXPECT_EQ(t.won + t.lost, 7) << name;
    // A series keeps no restart data.
    for (const char* none : {"F1.RES", "F1.ROT", "F1.STD"}) EXPECT_FALSE(home.Has(none)) << none;
}

}  // namespace
