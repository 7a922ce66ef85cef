// The schedule and series shipped in data/: counted with the program's own
// readers, every team plays 162 games, 81 of them at home, one game a date at
// most, against shipped teams only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "records/schedule_file.h"
#include "records/schedule_fixture.h"
#include "records/series_file.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"

using namespace bb;

namespace {

const std::string kDataDir = std::string(BASEBALL_SOURCE_DIR) + "/data/";

// Team names are the stems of the .DAT files, in upper case whatever case the disk uses. They come
// back sorted: directory order is unspecified, and the binary search in the series test needs the
// order.
std::vector<std::string> ShippedTeams() {
    std::vector<std::string> teams;
    for (const auto& e : std::filesystem::directory_iterator(kDataDir)) {
        const std::string ext = UCase(e.path().extension().string());
        if (e.is_regular_file() && ext == ".DAT") teams.push_back(UCase(e.path().stem().string()));
    }
    std::sort(teams.begin(), teams.end());
    return teams;
}

class ShippedSchedule : public optiontest::OptionsTest {
protected:
    void SetUp() override {
        optiontest::OptionsTest::SetUp();
        ConfigSettings.DataPath = kDataDir;
        RunOptions.ScheduleFile = "SEASON25.SCH";
        RunOptions.SeriesFile = "FINALS7.SER";
    }
    // With both arguments empty each game counts once; with a league or a team given, a game
    // counts when either side matches.
    static int32_t Count(std::string_view league = "", std::string_view team = "") {
        return CountSchedGames(league, team, "", "", SchedSlotWidth, SchedVisitorOffset, SchedHomeOffset,
                               SchedOptionsOffset);
    }
};

TEST_F(ShippedSchedule, EveryTeamPlays162Games) {
    const std::vector<std::string> teams = ShippedTeams();
    ASSERT_EQ(teams.size(), 16u);
    // Sixteen teams with 162 games each make 2592 appearances, two to a game: 1296 games.
    EXPECT_EQ(Count(), 1296);
    for (const std::string& t : teams) EXPECT_EQ(Count("", t), 162) << t;
    // Games with a team of league A: 520 within the league and 256 against league N.
    EXPECT_EQ(Count("A"), 776);
    // The 256 games between the leagues are in both counts: 776 + 776 - 256 = 1296, the whole
    // schedule.
    EXPECT_EQ(Count("N"), 776);
}

// The run's own walk: each date line in order, each slot taken by ParseSchedGame.
TEST_F(ShippedSchedule, EveryTeamPlays81AtHomeAndOnceADate) {
    const std::vector<std::string> teams = ShippedTeams();
    const std::set<std::string> known(teams.begin(), teams.end());
    SchedFileView view;
    ASSERT_TRUE(OpenSchedFile(SchedFilePath(), view));
    EXPECT_EQ(view.LineLength, 430);  // eight games a date need the 15-slot lines
    ScheduleRun.SchedGamesPerLine = SchedSlotsPerLine(view.LineLength);

    ReadSchedStatList();
    EXPECT_EQ(ScheduleRun.SchedStatFileCount, 0);

    std::map<std::string, int> home, games;
    std::string lastDate;
    for (int32_t n = 2; n <= view.LineCount; ++n) {
        ASSERT_TRUE(ReadSchedLine(view, n, ScheduleRun.SchedLine));
        ASSERT_NE(ScheduleRun.SchedLine[0], 'D');
        ScheduleRun.SchedDate = Mid(ScheduleRun.SchedLine, 3, 8);
        const std::string& date = ScheduleRun.SchedDate;
        ASSERT_TRUE(IsValidDate(date)) << date;
        // "MM/DD/YY" of one year sorts by date.
        EXPECT_GT(date, lastDate);
        lastDate = date;
        std::set<std::string> today;
        for (int32_t k = 1; k <= ScheduleRun.SchedGamesPerLine; ++k) {
            // The slot number is the input of ParseSchedGame. The team names it leaves in
            // RunOptions are replaced by the next slot's, so they are copied.
            ScheduleRun.SchedGameSlot = k;
            ParseSchedGame();
            const std::string v = RunOptions.VisitorTeamFile, h = RunOptions.HomeTeamFile;
            // A free slot leaves both names empty. With just one missing, the slot is not skipped
            // and fails the check against the known teams.
            if (v.empty() && h.empty()) continue;
            ASSERT_TRUE(ScheduleRun.GameSelected);
            // The tallies below add one game a slot, so an entry of several games would be counted
            // short.
            EXPECT_EQ(ScheduleRun.GamesInEntry, 1);
            EXPECT_TRUE(known.count(v) && known.count(h)) << date << " " << v << " at " << h;
            // insert gives false for a name already in the set, which catches a team with two
            // games on a date and a team set against itself.
            EXPECT_TRUE(today.insert(v).second && today.insert(h).second) << date << " " << v << " at " << h;
            ++games[v];
            ++games[h];
            ++home[h];
        }
        // All 16 teams play on each date, so at eight games a date the 1296 games take 162 dates.
        EXPECT_EQ(today.size(), 16u) << date;
    }
    EXPECT_GE(Mid(lastDate, 1, 5), "09/20");
    for (const std::string& t : teams) {
        EXPECT_EQ(games[t], 162) << t;
        EXPECT_EQ(home[t], 81) << t;
    }
    EXPECT_TRUE(console->boxes.empty());
}

TEST_F(ShippedSchedule, TheSeriesHasSevenGamesOfShippedTeams) {
    EXPECT_EQ(CountSeriesGames(), 7);
    const std::vector<std::string> teams = ShippedTeams();
    std::vector<std::string> lines;
    ASSERT_TRUE(plat::ReadTextLines(SeriesFilePath(), lines));
    for (const std::string& line : lines) {
        for (const char* key : {"/V:", "/H:"}) {
            // InStr counts from 1 and gives 0 for a missing key, so a line without both teams,
            // even a blank one, stops the test.
            const int at = InStr(line, key);
            ASSERT_GT(at, 0) << line;
            // In "/V:25AKES" the key is at 1 and the six-character name starts at 4. It is
            // compared as written, so the file must spell it in upper case.
            const std::string team = Mid(line, at + 3, 6);
            EXPECT_TRUE(std::binary_search(teams.begin(), teams.end(), team)) << team;
        }
    }
}

}  // namespace
