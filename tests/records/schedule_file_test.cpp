// Schedule files: the byte layout (both line lengths, the header, deleted
// lines, the slots), counting with the filters, taking one game of a line,
// the header's statistics-file list and the date check.
#include "records/schedule_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files.h"
#include "records/human_teams.h"
#include "records/schedule_fixture.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"

using namespace bb;
using schedtest::DateLine;
using schedtest::Game;
using schedtest::Header;

namespace {

std::string ReadFixture(const std::string& name) {
    std::ifstream f(schedtest::kFixtureDir + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class ScheduleFile : public schedtest::ScheduleTest {
protected:
    int32_t Count(std::string_view league = "", std::string_view team = "", std::string_view from = "",
                  std::string_view to = "") {
        return CountSchedGames(league, team, from, to, SchedSlotWidth, SchedVisitorOffset, SchedHomeOffset,
                               SchedOptionsOffset);
    }
    // Line lineNo of the run's schedule becomes the current line.
    void UseLine(int32_t lineNo) {
        SchedFileView view;
        ASSERT_TRUE(OpenSchedFile(SchedFilePath(), view));
        ScheduleRun.SchedGamesPerLine = SchedSlotsPerLine(view.LineLength);
        ASSERT_TRUE(ReadSchedLine(view, lineNo, ScheduleRun.SchedLine));
        ScheduleRun.SchedDate = Mid(ScheduleRun.SchedLine, 3, 8);
    }
    void Take(int32_t slot) {
        ScheduleRun.SchedGameSlot = slot;
        ParseSchedGame();
    }
    void UseFixture(const std::string& name) {
        RunOptions.ScheduleFile = name;
        ConfigSettings.DataPath = schedtest::kFixtureDir;
    }
};

// ---- layout ----------------------------------------------------------------

// The generated fixtures hold the layout byte for byte: checked here by
// position, independently of the readers.
TEST_F(ScheduleFile, FixturesHaveTheFileLayout) {
    const std::string s = ReadFixture("SHORT7.SCH");
    ASSERT_EQ(s.size(), 5u * 210u);
    EXPECT_EQ(s.substr(0, 2), "D ");
    EXPECT_EQ(s.substr(2, 8), std::string(8, '\0'));
    EXPECT_EQ(s.substr(10, 8), std::string(8, ' '));
    EXPECT_EQ(s.substr(18, 32), FixLen("SEASON", 16) + FixLen("TRIAL", 16));
    EXPECT_EQ(s.substr(50, 160), std::string(160, ' '));
    const std::string line2 = s.substr(210, 210);
    EXPECT_EQ(line2.substr(0, 10), "  06/01/25");
    EXPECT_EQ(line2.substr(10, 28), "25AKES  25NHER              ");
    EXPECT_EQ(line2.substr(38, 28), "1999AXYZ25AIRN  /N:3        ");
    EXPECT_EQ(line2.substr(10 + 6 * 28, 16), "25NMIL  25AHAR  ");  // slot 7 ends at byte 206
    EXPECT_EQ(line2.substr(206, 4), "    ");
    EXPECT_EQ(s[420], 'D');  // line 3 deleted

    const std::string l = ReadFixture("LONG15.SCH");
    ASSERT_EQ(l.size(), 3u * 430u);
    EXPECT_EQ(l.substr(18, 160), std::string(160, ' '));
    EXPECT_EQ(l.substr(430 + 10 + 14 * 28, 28), "25AKES  25AIRN              ");  // slot 15 ends at byte 430
}

TEST_F(ScheduleFile, LineLengthFromTheFileSize) {
    const struct {
        int64_t size;
        int32_t length;
    } cases[] = {{0, 0},     {-1, 0},    {209, 0},   {210, 210},
                 {420, 210}, {430, 430}, {860, 430}, {9030, 430} /* both: 430 wins */,
                 {211, 0},   {1050, 210}};
    for (const auto& c : cases) EXPECT_EQ(SchedLineLength(c.size), c.length) << c.size;
    EXPECT_EQ(SchedSlotsPerLine(210), 7);
    EXPECT_EQ(SchedSlotsPerLine(430), 15);
    EXPECT_EQ(SchedSlotsPerLine(0), 0);

    // 9,030 bytes read as 21 lines of 430, game slot 15 included.
    std::string file = Header(430);
    for (int i = 2; i <= 21; ++i) file += DateLine(430, "05/01/25", {{15, "25AKES", "25AIRN", ""}});
    ASSERT_EQ(file.size(), 9030u);
    WriteSchedule(file);
    SchedFileView view;
    ASSERT_TRUE(OpenSchedFile(SchedFilePath(), view));
    EXPECT_EQ(view.LineLength, 430);
    EXPECT_EQ(view.LineCount, 21);
    EXPECT_EQ(Count(), 20);
    EXPECT_EQ(ScheduleRun.SchedGamesPerLine, 15);
    std::string line;
    EXPECT_TRUE(ReadSchedLine(view, 21, line));
    EXPECT_EQ(line.size(), 430u);
    EXPECT_FALSE(ReadSchedLine(view, 22, line));
    EXPECT_FALSE(ReadSchedLine(view, 0, line));
}

TEST_F(ScheduleFile, LeagueLetterOfATeamName) {
    const struct {
        const char* team;
        const char* league;
    } cases[] = {{"25AKES", "A"}, {"25nher", "N"}, {"1999AXYZ", "A"}, {"1999", ""}, {"19A9NXYZ", "A"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(TeamLeagueLetter(c.team), c.league) << c.team;
}

// ---- counting --------------------------------------------------------------

TEST_F(ScheduleFile, CountsTheGamesOfTheFixtures) {
    UseFixture("SHORT7.SCH");
    // 06/01: 1 + 3 ("/N:3") + 1; 06/15 deleted; 06/30: "/n:0" and a blank
    // visitor count nothing; 07/01: "/N:2" after another option.
    EXPECT_EQ(Count(), 7);
    EXPECT_EQ(ScheduleRun.SchedGamesPerLine, 7);
    UseFixture("LONG15.SCH");
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(ScheduleRun.SchedGamesPerLine, 15);
}

TEST_F(ScheduleFile, CountAppliesTheFilters) {
    UseFixture("SHORT7.SCH");
    const struct {
        const char *league, *team, *from, *to;
        int32_t games;
    } cases[] = {
        {"A", "", "", "", 5},  // "1999AXYZ" is league A by its 5th character
        {"n", "", "", "", 4},
        {"X", "", "", "", 0},
        {"", "25NMIL", "", "", 3},
        {"", "25akes", "", "", 1},  // its other games are deleted or "/n:0"
        {"", "25NHER", "", "", 1},  // the 06/30 game has no visitor
        {"", "NOBODY", "", "", 0},
        {"A", "25NMIL", "", "", 1},
        {"", "", "06/01/25", "06/30/25", 5},
        {"", "", "07/01/25", "07/01/25", 2},
        {"", "", "06/02/25", "06/29/25", 0},
        {"", "", "", "06/01/25", 7},  // a last date alone restricts nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(Count(c.league, c.team, c.from, c.to), c.games) << c.league << "|" << c.team << "|" << c.from;

    // Dates compare month first: December to January selects nothing.
    UseFixture("LONG15.SCH");
    EXPECT_EQ(Count("", "", "12/01/24", "01/31/25"), 0);
    EXPECT_EQ(Count("", "", "01/01/25", "12/31/24"), 3);
}

TEST_F(ScheduleFile, CountOfFilesWithoutGames) {
    EXPECT_EQ(Count(), 0);  // no file
    WriteSchedule(Header(210));
    EXPECT_EQ(Count(), 0);
    WriteSchedule(Header(430) + "x");  // neither line length
    EXPECT_EQ(Count(), 0);
    WriteSchedule("");
    EXPECT_EQ(Count(), 0);
    // A blank visitor is no game whatever the other fields hold; a team
    // name that holds a folder is not a game of this schedule either.
    WriteSchedule(Header(210) + DateLine(210, "04/01/25",
                                         {{1, "", "25AKES", "/N:5"},
                                          {2, "..\\SECRET", "25AKES", ""},
                                          {3, "25AKES", "C:X", ""},
                                          {4, "25AKES", "25AIRN", "/N:-4"},
                                          {5, "25AKES", "25AIRN", "/N:"}}));
    EXPECT_EQ(Count(), 0);
}

// ---- one game of a line ------------------------------------------------------

TEST_F(ScheduleFile, ParseTakesTheSlotsOfALine) {
    UseFixture("SHORT7.SCH");
    UseLine(2);
    Take(1);
    EXPECT_EQ(RunOptions.VisitorTeamFile, "25AKES");
    EXPECT_EQ(RunOptions.HomeTeamFile, "25NHER");
    EXPECT_EQ(ScheduleRun.GamesInEntry, 1);
    EXPECT_FALSE(ScheduleRun.EndOfSchedLine);
    EXPECT_TRUE(ScheduleRun.GameSelected);
    Take(2);
    EXPECT_EQ(RunOptions.VisitorTeamFile, "1999AXYZ");
    EXPECT_EQ(ScheduleRun.GamesInEntry, 3);
    Take(3);  // an empty slot before the line's last game
    EXPECT_EQ(RunOptions.VisitorTeamFile, "");
    EXPECT_EQ(RunOptions.HomeTeamFile, "");
    EXPECT_FALSE(ScheduleRun.EndOfSchedLine);
    Take(7);
    EXPECT_EQ(RunOptions.HomeTeamFile, "25AHAR");
    EXPECT_TRUE(ScheduleRun.EndOfSchedLine);

    UseLine(5);
    Take(3);
    EXPECT_EQ(ScheduleRun.GamesInEntry, 2);
    EXPECT_EQ(RunOptions.DHOption, "N");
    EXPECT_TRUE(ScheduleRun.EndOfSchedLine);

    UseFixture("LONG15.SCH");
    UseLine(2);
    Take(14);
    EXPECT_FALSE(ScheduleRun.EndOfSchedLine);
    Take(15);
    EXPECT_EQ(RunOptions.VisitorTeamFile, "25AKES");
    EXPECT_TRUE(ScheduleRun.EndOfSchedLine);
    UseLine(3);
    Take(8);
    EXPECT_TRUE(TeamInList("25ADRO"));
    EXPECT_TRUE(console->boxes.empty());
}

// An entry of no games is skipped: not selected, and not a later game that
// keeps the line open.
TEST_F(ScheduleFile, AnEntryOfNoGamesIsNotSelected) {
    WriteSchedule(Header(210) + DateLine(210, "04/01/25",
                                         {{1, "25akes", "25airn", ""},
                                          {2, "25AKES", "25AIRN", "/N:0"},
                                          {3, "25AKES", "25AIRN", "/n:"},
                                          {4, "25AKES", "25AIRN", "/N:-2"}}));
    UseLine(2);
    Take(1);
    EXPECT_EQ(RunOptions.VisitorTeamFile, "25AKES");  // names compare in upper case
    EXPECT_TRUE(ScheduleRun.GameSelected);
    EXPECT_TRUE(ScheduleRun.EndOfSchedLine);
    for (int slot : {2, 3, 4}) {
        Take(slot);
        EXPECT_LE(ScheduleRun.GamesInEntry, 0) << slot;
        EXPECT_FALSE(ScheduleRun.GameSelected) << slot;
    }
}

TEST_F(ScheduleFile, ParseAppliesTheFilter) {
    UseFixture("SHORT7.SCH");
    UseLine(2);
    const struct {
        const char *league, *team, *from, *to;
        int slot;
        bool selected;
    } cases[] = {
        {"N", "", "", "", 1, true},
        {"N", "", "", "", 2, false},
        {"A", "", "", "", 2, true},
        {"", "25NHER", "", "", 1, true},
        {"", "25NHER", "", "", 7, false},
        {"", "", "06/01/25", "06/01/25", 1, true},
        {"", "", "06/02/25", "06/30/25", 1, false},
        {"", "", "05/01/25", "05/31/25", 1, false},
        {"", "", "06/02/25", "", 1, true},  // one date: no date filter
        {"N", "25NMIL", "", "", 1, false},
        {"X", "", "", "", 3, true},  // an empty slot is not filtered (and not a game)
    };
    for (const auto& c : cases) {
        ScheduleRun.FilterLeague = c.league;
        ScheduleRun.FilterTeam = c.team;
        ScheduleRun.FilterDateFrom = c.from;
        ScheduleRun.FilterDateTo = c.to;
        Take(c.slot);
        EXPECT_EQ(ScheduleRun.GameSelected, c.selected)
            << c.league << "|" << c.team << "|" << c.from << " slot " << c.slot;
    }
}

TEST_F(ScheduleFile, ParseOfAShortLineReadsBlanks) {
    ScheduleRun.SchedGamesPerLine = 15;
    ScheduleRun.SchedLine = Left(DateLine(430, "04/01/25", {{1, "25AKES", "25AIRN", ""}}), 22);
    Take(1);
    EXPECT_EQ(RunOptions.VisitorTeamFile, "25AKES");
    EXPECT_EQ(RunOptions.HomeTeamFile, "25AI");
    EXPECT_TRUE(ScheduleRun.EndOfSchedLine);
    Take(9);
    EXPECT_EQ(RunOptions.VisitorTeamFile, "");
}

TEST_F(ScheduleFile, ATeamNameWithAFolderIsRefused) {
    WriteSchedule(Header(210) +
                  DateLine(210, "04/01/25", {{1, "..\\LEAG", "25AKES", "/VM:+"}, {2, "25AKES", "SUB/X", ""}}));
    UseLine(2);
    for (int slot : {1, 2}) {
        Take(slot);
        EXPECT_EQ(RunOptions.VisitorTeamFile, "") << slot;
        EXPECT_EQ(RunOptions.HomeTeamFile, "") << slot;
        EXPECT_FALSE(ScheduleRun.GameSelected) << slot;
    }
    EXPECT_EQ(HumanTeamList.ManualTeamCount, 0);  // the refused slot's options were not applied
    ASSERT_EQ(console->boxes.size(), 2u);
    EXPECT_NE(console->boxes[0].find("..\\LEAG at 25AKES"), std::string::npos) << console->boxes[0];
}

// ---- the date check ----------------------------------------------------------

TEST_F(ScheduleFile, IsValidDateTable) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"04/01/25", true},
        {"12/31/99", true},
        {"01/01/00", true},
        {"02/31/25", true},  // month lengths are not
                             // checked
        {"04-01-25", true},  // nor the separators
        {"13/01/25", false},
        {"00/10/25", false},
        {"04/00/25", false},
        {"04/32/25", false},
        {"4/01/25", false},
        {"04/1/25", false},
        {"04/01/5", false},
        {"04/01/2a", false},
        {" 4/01/25", false},
        {"", false},
        {"+4/01/25", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidDate(c.text), c.valid) << c.text;
}

// ---- the header's statistics-file list ------------------------------------------

class StatList : public ScheduleFile {
protected:
    void SetUp() override {
        ScheduleFile::SetUp();
        ScheduleRun.ScheduleRunning = true;
        ScheduleRun.SchedLine = "the run's current line";
    }
    void WriteWithList(const std::vector<std::string>& names, int length = 210) {
        WriteSchedule(Header(length, names) + DateLine(length, "04/01/25", {{1, "25AKES", "25AIRN", ""}}));
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        const std::string f = ReadSchedule();
        for (int i = 0; i < 10; ++i) out.push_back(RTrim(f.substr(static_cast<size_t>(18 + 16 * i), 16)));
        return out;
    }
    static std::vector<std::string> Ten(std::vector<std::string> names) {
        names.resize(10);
        return names;
    }
    void Update(const std::string& statFile, std::string_view action) {
        RunOptions.StatFile = statFile;
        UpdateSchedStatList(action);
    }
};

TEST_F(StatList, ReadAndClear) {
    UseFixture("SHORT7.SCH");
    ReadSchedStatList();
    ASSERT_EQ(ScheduleRun.SchedStatFileCount, 2);
    EXPECT_EQ(ScheduleRun.StatFileNames[1], "SEASON");
    EXPECT_EQ(ScheduleRun.StatFileNames[2], "TRIAL");

    // The first blank entry ends the list.
    RunOptions.ScheduleFile = "TEST.SCH";
    ConfigSettings.DataPath = dir.path() + "/";
    WriteWithList({"ONE", "", "THREE"});
    ReadSchedStatList();
    EXPECT_EQ(ScheduleRun.SchedStatFileCount, 1);

    const std::string before = ReadSchedule();
    ClearSchedStatList();
    EXPECT_EQ(ScheduleRun.SchedStatFileCount, 0);
    EXPECT_EQ(ScheduleRun.StatFileNames[1], "");
    const std::string after = ReadSchedule();
    EXPECT_EQ(after, Header(210) + before.substr(210));
    ReadSchedStatList();
    EXPECT_EQ(ScheduleRun.SchedStatFileCount, 0);

    // A missing schedule is not created.
    RunOptions.ScheduleFile = "NONE.SCH";
    ClearSchedStatList();
    ReadSchedStatList();
    EXPECT_FALSE(plat::FileExists(dir.path() + "/NONE.SCH"));
    EXPECT_EQ(ScheduleRun.SchedStatFileCount, 0);
}

TEST_F(StatList, AddsAndRemovesNames) {
    WriteWithList({"ONE", "TWO", "THREE"});
    const std::string dates = ReadSchedule().substr(210);

    Update("four", " ");
    EXPECT_EQ(Entries(), Ten({"ONE", "TWO", "THREE", "four"}));
    Update("TWO", " ");  // already listed: unchanged
    EXPECT_EQ(Entries(), Ten({"ONE", "TWO", "THREE", "four"}));
    Update("One", "DEL");  // names compare in upper case
    EXPECT_EQ(Entries(), Ten({"TWO", "THREE", "four"}));
    Update("NOTLISTED", "DEL");
    EXPECT_EQ(Entries(), Ten({"TWO", "THREE", "four"}));
    Update("", " ");  // no statistics file: nothing to add
    EXPECT_EQ(Entries(), Ten({"TWO", "THREE", "four"}));

    // The rest of the header and the date lines stay; the run's line is not used.
    const std::string f = ReadSchedule();
    EXPECT_EQ(f.substr(0, 18), Header(210).substr(0, 18));
    EXPECT_EQ(f.substr(178, 32), std::string(32, ' '));
    EXPECT_EQ(f.substr(210), dates);
    EXPECT_EQ(ScheduleRun.SchedLine, "the run's current line");
}

TEST_F(StatList, TheTenthEntryAndAFullList) {
    const std::vector<std::string> ten = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"};
    WriteWithList(ten);
    Update("NEW", " ");  // ten other names: nothing is added, no message
    EXPECT_EQ(Entries(), ten);
    EXPECT_TRUE(console->boxes.empty());
    Update("A10", "DEL");
    EXPECT_EQ(Entries(), Ten({"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"}));
    Update("A1", "DEL");
    EXPECT_EQ(Entries(), Ten({"A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"}));

    // A name longer than an entry is stored cut and found again as stored.
    Update("ABCDEFGHIJKLMNOPQR", " ");
    Update("ABCDEFGHIJKLMNOPQR", " ");
    EXPECT_EQ(Entries(), Ten({"A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "ABCDEFGHIJKLMNOP"}));
    Update("ABCDEFGHIJKLMNOPQR", "DEL");
    EXPECT_EQ(Entries(), Ten({"A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"}));
}

TEST_F(StatList, AFullListWithTextAfterItSaysSo) {
    std::vector<std::string> names = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "JUNK"};
    WriteWithList(names, 430);
    const std::string before = ReadSchedule();
    Update("NEW", " ");
    EXPECT_EQ(ReadSchedule(), before);
    ASSERT_EQ(console->boxes.size(), 1u);  // the key wait
    EXPECT_NE(console->boxes[0].find("i>163  179"), std::string::npos);
}

TEST_F(StatList, NothingChangesWhenProtectedOrNotRunning) {
    WriteWithList({"ONE"});
    const std::string before = ReadSchedule();
    ConfigSettings.ProtectSch = true;
    Update("TWO", " ");
    Update("ONE", "DEL");
    EXPECT_EQ(ReadSchedule(), before);
    ConfigSettings.ProtectSch = false;
    ScheduleRun.ScheduleRunning = false;  // no schedule open for a run
    Update("TWO", " ");
    EXPECT_EQ(ReadSchedule(), before);
}

// The header is rewritten by replacing the file whole, never in place.
TEST_F(StatList, TheFileIsReplacedWhole) {
    WriteWithList({"ONE"});
    const std::string path = dir.path() + "/TEST.SCH";
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    const ino_t before = st.st_ino;
    Update("TWO", " ");
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_NE(st.st_ino, before);
    EXPECT_EQ(Entries(), Ten({"ONE", "TWO"}));
    // A schedule found under another case is rewritten under its own name.
    RunOptions.ScheduleFile = "test.sch";
    Update("THREE", " ");
    EXPECT_EQ(Entries(), Ten({"ONE", "TWO", "THREE"}));
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"TEST.SCH"});
}

}  // namespace
