// The set-up of schedule and series runs from the menu, on a copy of the
// shipped files: the file choice, the filter's checks, the forms' ways back,
// and what the run stands at when the set-up hands over.
#include "main/schedule_setup.h"

#include <gtest/gtest.h>

#include <string>

#include "main/run_fixture.h"
#include "records/capture_console.h"
#include "records/schedule_file.h"
#include "shared/constants.h"

using namespace bb;

namespace {

constexpr uint8_t kScanF3 = 61, kScanF4 = 62, kScanDown = 80;
// After the filter: the rotation form, the two questions, the statistics
// names, "More Simulation Options".
const std::string kRestOfSetUp = "\x1b\r\rSEASON\x1b\x1b";

class ScheduleSetUpTest : public bbtest::RunTest {
protected:
    // Points at the console the next set-up will use. A test that installs a new one has to store
    // it here, or Times would go on counting the old screens.
    dialogtest::CaptureConsole* screen = nullptr;
    void SetUp() override {
        RunTest::SetUp();
        screen = dialogtest::UseCaptureConsole();
        ScreenLayout.ConsoleRows = 25;
        ScreenLayout.ConsoleCols = 80;
        StartupTables.HomeDirectory = dir->path();
    }
    // Counts the games straight from the schedule, so the expected totals follow the shipped file
    // and no number has to be kept in step by hand.
    int32_t Games(const std::string& team, const std::string& from = "", const std::string& to = "") const {
        return CountSchedGames("", team, from, to, SchedSlotWidth, SchedVisitorOffset, SchedHomeOffset,
                               SchedOptionsOffset);
    }
    int Times(const std::string& text) const {
        int n = 0;
        // Counts screens, not occurrences: a screen that shows the text twice adds one.
        for (const std::string& s : screen->screens)
            if (s.find(text) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(ScheduleSetUpTest, AScheduleFilteredToOneTeamStartsAtItsFirstGame) {
    // Enter takes the file listed first, Tab moves to the team field and Esc accepts the filter.
    // When adding keys, note that \x1b swallows any hex digits right after it in the same literal,
    // so such text needs a literal of its own.
    screen->PushKeys("\r\t25nmil\x1b" + kRestOfSetUp);  // the team in lower case
    ASSERT_TRUE(SetUpScheduleRun());
    const ScheduleRunRecord& run = ScheduleRun;
    EXPECT_EQ(RunOptions.ScheduleFile, "SEASON25.SCH");
    EXPECT_EQ(run.FilterTeam, "25NMIL");
    EXPECT_TRUE(run.ScheduleRunning);
    EXPECT_EQ(run.GamesInRun, Games("25NMIL"));
    // Proves that the filter dropped games; the line above would also hold if both counts ignored
    // the team.
    EXPECT_LT(run.GamesInRun, Games(""));
    EXPECT_TRUE(RunOptions.VisitorTeamFile == "25NMIL" || RunOptions.HomeTeamFile == "25NMIL")
        << RunOptions.VisitorTeamFile << " at " << RunOptions.HomeTeamFile;
    EXPECT_EQ(RunOptions.StatFile, "SEASON");
    EXPECT_TRUE(TeamState.ComputerManages[1] && TeamState.ComputerManages[2]);
    EXPECT_EQ(plat::CurrentDirectory(), dir->path());
}

TEST_F(ScheduleSetUpTest, F4ChoosesAnotherFolderWhoseScheduleThenRuns) {
    std::string bytes;
    ASSERT_TRUE(plat::ReadFileText(dir->File("SEASON25.SCH"), bytes));
    // The copy has a name of its own, so a run of OTHER.SCH can only have come from the LEAGUE
    // folder.
    dir->Write("LEAGUE/OTHER.SCH", bytes);
    screen->PushExtended(kScanF4);
    screen->PushExtended(kScanDown);  // past ".." and the folder itself
    screen->PushExtended(kScanDown);
    screen->PushKeys("\r\x1b");  // into LEAGUE, then back to its files
    screen->PushKeys("\r\x1b" + kRestOfSetUp);
    ASSERT_TRUE(SetUpScheduleRun());
    EXPECT_EQ(RunOptions.ScheduleFile, "OTHER.SCH");
    // The name is joined on with nothing between, so DataPath has to end in a separator.
    EXPECT_EQ(plat::ResolvePath(ConfigSettings.DataPath + "OTHER.SCH"), dir->File("LEAGUE/OTHER.SCH"));
    EXPECT_TRUE(screen->Seen("Dbl-click folder"));
    EXPECT_EQ(plat::CurrentDirectory(), dir->path()) << "the home folder is current again";
}

TEST_F(ScheduleSetUpTest, ASingleDateIsThatDaysGames) {
    // Two Tabs pass the team field to the first date. The last date is left alone, and the set-up
    // is expected to fill it with the same day.
    screen->PushKeys("\r\t\t04/02/25\x1b" + kRestOfSetUp);
    ASSERT_TRUE(SetUpScheduleRun());
    EXPECT_EQ(ScheduleRun.FilterDateTo, "04/02/25");
    EXPECT_EQ(ScheduleRun.GamesInRun, Games("", "04/02/25", "04/02/25"));
    EXPECT_EQ(ScheduleRun.SchedDate, "04/02/25");
}

TEST_F(ScheduleSetUpTest, AFilterThatKeepsNoGameSaysSoAndGoesBack) {
    screen->PushKeys("\r\t\t12/25/25\x1b" + kRestOfSetUp + " ");  // the last key closes the message
    EXPECT_FALSE(SetUpScheduleRun());
    EXPECT_TRUE(screen->Seen("passes the filter"));
    EXPECT_FALSE(screen->Seen("VISITING TEAM")) << "no team picker";
    EXPECT_FALSE(ScheduleRun.ScheduleRunning);
}

TEST_F(ScheduleSetUpTest, ATeamThatPlaysNoGameIsRefusedAndF3GoesBack) {
    // Esc tries to accept the filter and is refused, so the form is still open to take the F3.
    screen->PushKeys("\r\tNOBODY\x1b");
    screen->PushExtended(kScanF3);
    EXPECT_FALSE(SetUpScheduleRun());
    EXPECT_TRUE(screen->Seen("** Team does not appear in .SCH! **") || screen->beeps() > 0);
    EXPECT_EQ(RunOptions.ScheduleFile, "");
}

TEST_F(ScheduleSetUpTest, CancellingTheRotationFormShowsTheScheduleFilesAgain) {
    screen->PushKeys("\r\x1b");
    screen->PushExtended(kScanF3);  // the rotation form
    screen->PushKeys("\x1b");       // the file list again: back to the menu
    EXPECT_FALSE(SetUpScheduleRun());
    // Cancelling goes back one step, not to the menu: Enter leaves the first showing of the list
    // and Esc the second.
    EXPECT_EQ(Times("Schedule Files"), 2);
    EXPECT_EQ(RunOptions.ScheduleFile, "");
    EXPECT_FALSE(ScheduleRun.ScheduleRunning);
}

TEST_F(ScheduleSetUpTest, EscOrF3AtEachStepGoesBackToTheMenu) {
    struct Case {
        const char* keys;
        bool f3;  // then F3
    } cases[] = {
        {"\x1b", false},           // the file list
        {"\r", true},              // the filter
        {"\r\x1b\x1b\r\r", true},  // the statistics names
    };
    for (const Case& c : cases) {
        // The run records are global, so what one case set would otherwise still stand in the
        // next.
        bbtest::ResetRunRecords();
        screen = dialogtest::UseCaptureConsole();
        screen->PushKeys(c.keys);
        if (c.f3) screen->PushExtended(kScanF3);
        EXPECT_FALSE(SetUpScheduleRun()) << c.keys;
        // No key left over means the set-up got as far as the step the case is about; leaving
        // earlier would strand the F3.
        EXPECT_EQ(screen->Pending(), 0u) << c.keys;
        EXPECT_EQ(plat::CurrentDirectory(), dir->path()) << c.keys;
    }
}

TEST_F(ScheduleSetUpTest, TheStatisticsFilesOfTheSchedulesHeaderAreOffered) {
    std::string original;
    ASSERT_TRUE(plat::ReadFileText(dir->File("SEASON25.SCH"), original));
    std::string listed = original;  // a header that lists two unfinished runs
    // Two names padded to 16 bytes each replace exactly 32 bytes, so everything behind them keeps
    // its offset.
    listed.replace(18, 32, "RUNONE          RUNTWO          ");
    struct Case {
        const char* name;
        bool protect;
        uint8_t key;           // in the list: Down then Enter, F10 or Esc
        const char* statFile;  // after the set-up
        bool listKept;         // the header still lists both
        bool offered;
    } cases[] = {
        {"a name chosen", false, 80, "RUNTWO", true, true},
        {"F10 empties the list", false, 68, "KEEP", false, true},
        {"Esc keeps the name", false, 1, "KEEP", true, true},
        {"a protected schedule offers none", true, 0, "KEEP", true, false},
    };
    for (const Case& c : cases) {
        bbtest::ResetRunRecords();
        screen = dialogtest::UseCaptureConsole();
        // The F10 case rewrites the header on disk, so each case starts by putting the two names
        // back.
        ASSERT_TRUE(plat::ReplaceFile(dir->File("SEASON25.SCH"), listed));
        ConfigSettings.ProtectSch = c.protect;
        RunOptions.StatFile = "KEEP";
        screen->PushKeys("\r\x1b");
        // Only 80 and 68 are sent as scan codes. The 1 for Esc is a marker, sent as a character,
        // and 0 sends nothing, since a protected schedule shows no list to answer.
        if (c.key == 80) {
            screen->PushExtended(80);
            screen->PushKeys("\r");
        } else if (c.key == 68) {
            screen->PushExtended(68);
        } else if (c.key == 1) {
            screen->PushKeys("\x1b");
        }
        // The statistics names are left untouched here, so StatFile shows only what the list did
        // to it.
        screen->PushKeys("\x1b\r\r\x1b\x1b");
        ASSERT_TRUE(SetUpScheduleRun()) << c.name;
        EXPECT_EQ(screen->Seen("Stat Files for this .SCH"), c.offered) << c.name;
        EXPECT_EQ(RunOptions.StatFile, c.statFile) << c.name;
        std::string now;
        ASSERT_TRUE(plat::ReadFileText(dir->File("SEASON25.SCH"), now));
        EXPECT_EQ(now.substr(18, 32) == listed.substr(18, 32), c.listKept) << c.name;
        if (!c.listKept) {
            // F10 blanks 160 bytes, room for ten names of 16, and not just the two that were
            // filled in.
            EXPECT_EQ(now.substr(18, 160), std::string(160, ' ')) << c.name;
        }
    }
}

TEST_F(ScheduleSetUpTest, ASeriesStartsAtItsFirstEntryWithItsFolderAsDataPath) {
    ScreenLayout.ModeLetter = "E";
    // One Esc fewer than a schedule needs, as there is one form fewer to leave before the two
    // questions.
    screen->PushKeys("\r\x1b\r\r\x1b\x1b");
    ASSERT_TRUE(SetUpSeriesRun());
    EXPECT_TRUE(ScheduleRun.SeriesRunning);
    EXPECT_EQ(RunOptions.SeriesFile, "FINALS7.SER");
    EXPECT_EQ(plat::ResolvePath(ConfigSettings.DataPath + "FINALS7.SER"), dir->File("FINALS7.SER"));
    EXPECT_EQ(ScheduleRun.GamesInRun, 7);
    EXPECT_EQ(RunOptions.VisitorTeamFile, "25NHER");
    EXPECT_EQ(RunOptions.HomeTeamFile, "25AKES");
    EXPECT_TRUE(screen->Seen("Series Files"));
    EXPECT_TRUE(screen->Seen("SER files are just a simple text listing"));
}

TEST_F(ScheduleSetUpTest, AnEmptySeriesSaysSoAndGoesBack) {
    // With the shipped series gone, EMPTY.SER is the one the first Enter picks.
    plat::DeleteFile(dir->File("FINALS7.SER"));
    // A blank line rather than no bytes: the file has content but no entry, and must still count
    // as holding no games.
    ASSERT_TRUE(plat::ReplaceFile(dir->File("EMPTY.SER"), std::string_view("  \r\n")));
    screen->PushKeys("\r\x1b\r\r\x1b");
    screen->PushKeys(" ");
    EXPECT_FALSE(SetUpSeriesRun());
    EXPECT_TRUE(screen->Seen("holds no games"));
    EXPECT_FALSE(screen->Seen("VISITING TEAM")) << "no team picker";
}

}  // namespace
