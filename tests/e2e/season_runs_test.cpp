// Seasons and series run from the command line with the real program: the
// shipped schedule killed (SIGKILL) at random moments and resumed each time
// until it has been played to its end, with no game lost or counted twice,
// and the shipped series.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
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

class ShippedSeason : public ::testing::Test {
protected:
    HomeCopy home;
    const std::vector<std::string> command = {"/SCH:SEASON25.SCH", "/ST:S1", "/X"};
    std::vector<std::pair<std::string, std::string>> schedule = ScheduleGames(home.Bytes("SEASON25.SCH"));
    std::map<std::string, std::string> nameOfFile;  // what each team file is called in the results

    int64_t ResultsLength() const { return plat::FileLength(home.path("S1.STS")); }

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
};

TEST_F(ShippedSeason, KilledAtRandomMomentsItResumesWithEveryGameOnce) {
    ASSERT_EQ(schedule.size(), 1296u);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("kill moments seed " + std::to_string(seed));
    std::mt19937 draw(seed);

    // Each round lets the run play a few more games, then kills it at a
    // moment drawn within the game or the save that follows; every third
    // round ends with SIGTERM instead, after which the saved files are checked.
    for (int round = 1; round <= 9; ++round) {
        const int64_t before = ResultsLength();
        const int64_t target = before + kResultBytes * std::uniform_int_distribution<int>(1, 60)(draw);
        const pid_t pid = StartHeadless(home, command);
        ASSERT_GT(pid, 0);
        int code = 0;
        bool ended = false;
        for (int waited = 0; waited < 120000 && !(ended = Ended(pid, code)) && ResultsLength() < target; waited += 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_FALSE(ended) << "the run ended in round " << round << " with " << code;
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(draw)));
        const bool term = round % 3 == 0;
        kill(pid, term ? SIGTERM : SIGKILL);
        code = WaitFor(pid);
        if (!term) {
            ASSERT_EQ(code, 128 + SIGKILL) << "round " << round;
            continue;
        }
        ASSERT_EQ(code, 128 + SIGTERM) << "round " << round;
        ASSERT_TRUE(home.Has("S1.RES"));
        CheckSavedRun(true);
        if (HasFatalFailure()) return;
    }

    const pid_t pid = StartHeadless(home, command);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(WaitFor(pid), 0) << home.Lines("stderr.txt").size();
    CheckSavedRun(false);
    const auto results = Records<bb::GameResultRecord>(home.Bytes("S1.STS"));
    EXPECT_EQ(results.size(), 1296u);
    const std::map<std::string, TeamRecord> teams = FromResults(results);
    EXPECT_EQ(teams.size(), 16u);
    for (const auto& [name, t] : teams) EXPECT_EQ(t.won + t.lost, 162) << name;
    for (const char* gone : {"S1.RES", "S1.ROT", "S1.STD", "S1.CKJ", "S1.STB.CKN", "S1.RES.CKN"})
        EXPECT_FALSE(home.Has(gone)) << gone;
    // The schedule's header no longer lists the statistics file.
    const std::vector<uint8_t> sched = home.Bytes("SEASON25.SCH");
    EXPECT_EQ(std::string(sched.begin() + 18, sched.begin() + 178).find("S1"), std::string::npos);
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
