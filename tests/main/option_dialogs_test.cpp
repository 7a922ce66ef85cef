// The option dialogs one at a time on a headless 44 x 102 console: what each
// proposes, the keys that leave it, the answers it refuses and what its
// answers change in the shared records.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "main/dh_rules.h"
#include "main/game_options.h"
#include "main/manager_options.h"
#include "main/rotation_and_play_again.h"
#include "main/simulation_options.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "screen/console_output.h"
#include "screen/screen_stack.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "support/temp_dir.h"

namespace {

using namespace bb;

constexpr uint8_t kScanF3 = 61, kScanF4 = 62, kScanDel = 83, kScanDown = 80;
constexpr int kRow = 10, kCol = 11;  // the origin of a 44 x 102 console

// Keeps the console's text whenever it changed and is presented (before
// every sleep and wait), so that a pop-up taken down again can be read.
class ShotBackend : public plat::HeadlessBackend {
public:
    void Present() override {
        Keep();
        plat::HeadlessBackend::Present();
    }
    plat::InputEvent Wait() override {
        Keep();
        waits.push_back(shots.empty() ? std::string() : shots.back());
        return plat::HeadlessBackend::Wait();
    }
    bool Shown(const std::string& text) const {
        for (const std::string& s : shots)
            if (s.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> shots, waits;

private:
    void Keep() {
        if (plat::Con().Version() == version_) return;
        version_ = plat::Con().Version();
        std::string text;
        for (int r = 1; r <= plat::Con().Rows(); ++r) text += plat::Con().RowBytes(r) + "\n";
        shots.push_back(text);
    }
    uint64_t version_ = ~uint64_t{0};
};

class OptionDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        EndScreenBatch();
        plat::Con().SetSize(44, 102);
        ScreenLayout = {};
        ScreenLayout.ConsoleRows = 44;
        ScreenLayout.ConsoleCols = 102;
        ScreenLayout.CenterRow = 22;
        ScreenLayout.CenterCol = 51;
        ScreenLayout.OriginRow = kRow;
        ScreenLayout.OriginCol = kCol;
        ColorSet = {};
        ConfigSettings = {};
        GameState = {};
        TeamState = {};
        GameLoop = {};
        RunOptions = {};
        ScheduleRun = {};
        TeamInfo.TeamYear[1] = TeamInfo.TeamYear[2] = "2025";
        TeamInfo.TeamName[1] = "25 Herons   ";
        TeamInfo.TeamName[2] = "25 Kestrels ";
        auto b = std::make_unique<ShotBackend>();
        backend = b.get();
        plat::SetBackend(std::move(b));
    }
    void TearDown() override {
        while (ScreenStackDepth() > 0) PopScreen();
        plat::UseHeadless();
    }

    void Keys(std::string_view keys) { backend->PushKeys(keys); }
    void Ext(uint8_t scan) { backend->PushExtended(scan); }
    // n cells of a row as it stood at the first wait.
    std::string AtFirstWait(int row, int col, int n) const {
        std::string screen = backend->waits.at(0);
        size_t at = 0;
        for (int r = 1; r < row; ++r) at = screen.find('\n', at) + 1;
        return screen.substr(at + static_cast<size_t>(col - 1), static_cast<size_t>(n));
    }

    ShotBackend* backend = nullptr;
    testsupport::TempDir scratch;  // the current folder, without a stadium list unless a test writes one
};

// ---- the in-game options form ---------------------------------------------------

class GameOptionsTest : public OptionDialogTest {
protected:
    void Run() {
        FormFields form;
        const int32_t n = ReadGameOptionsForm(form);
        ASSERT_EQ(n, 12);
        GameOptionsDialog(n, form);
    }
};

TEST_F(GameOptionsTest, ProposesTheGameAsItStandsAndEscKeepsIt) {
    TeamState.ComputerManages[1] = false;
    TeamState.ComputerManages[2] = true;
    GameState.PlayDelay = 12;  // only its last digit fits
    ConfigSettings.ColorScheme = 5;
    ConfigSettings.SoundOn = true;
    ConfigSettings.AnnouncerOn = false;
    RunOptions.PauseGameOption = "N";
    RunOptions.PauseDayOption = "Y";
    GameLoop.ChangeBackground = "Y";
    Keys("\x1b");
    Run();

    // One column of answers at field column 52, labels from column 24.
    EXPECT_EQ(AtFirstWait(kRow + 8, kCol + 24, 29), "Quick-Play game:      [Y/N] N");
    EXPECT_EQ(AtFirstWait(kRow + 9, kCol + 24, 29), "Auto Manager:                ");
    std::string column;
    for (int r = 10; r <= 19; ++r) column += AtFirstWait(kRow + r, kCol + 52, 1);
    EXPECT_EQ(column, "NY25NYNNNY");

    EXPECT_FALSE(TeamState.ComputerManages[1]);
    EXPECT_TRUE(TeamState.ComputerManages[2]);
    EXPECT_EQ(GameState.PlayDelay, 2);
    EXPECT_TRUE(ConfigSettings.SoundOn);
    EXPECT_EQ(GameLoop.ChangeBackground, "N");       // never proposed as "Y"
    EXPECT_EQ(RunOptions.PerformanceFocusing, "N");  // an unset option is proposed as off
    EXPECT_EQ(RunOptions.PauseDayOption, "Y");
    EXPECT_EQ(backend->beeps(), 0);
    EXPECT_FALSE(plat::Con().CursorVisible());
}

TEST_F(GameOptionsTest, EveryAnswerLandsInTheSharedRecords) {
    // Typing one character fills a field and goes on to the next; Enter too.
    Keys("N\rY4");
    Keys("3YNYYYN\x1b");
    Run();
    EXPECT_FALSE(TeamState.ComputerManages[1]);  // Enter kept the proposed "N"
    EXPECT_TRUE(TeamState.ComputerManages[2]);
    EXPECT_EQ(GameState.PlayDelay, 4);
    EXPECT_EQ(ConfigSettings.ColorScheme, 3);
    EXPECT_EQ(GameLoop.ChangeBackground, "Y");
    EXPECT_FALSE(ConfigSettings.SoundOn);
    EXPECT_TRUE(ConfigSettings.AnnouncerOn);
    EXPECT_EQ(RunOptions.PerformanceFocusing, "Y");
    EXPECT_EQ(RunOptions.PauseGameOption, "Y");
    EXPECT_EQ(RunOptions.PauseDayOption, "N");
}

TEST_F(GameOptionsTest, RefusedAnswersSendTheFormBackToTheirField) {
    struct Case {
        const char* what;
        const char* keys;   // from field 1; each Esc ends one pass of the form
        const char* popup;  // the pop-up that explains a refusal, or ""
        int beeps;
        int32_t delay;         // PlayDelay afterwards
        bool visitorComputer;  // ComputerManages(1) afterwards
        int32_t scheme;
        bool sound;
    };
    const Case cases[] = {
        // The manager check comes before quick play is applied.
        {"quick play with humans and delay 0",
         "YNN0\x1b"
         "2\x1b",
         " Delay cannot be 0 if either AutoManager = N ", 0, 0, true, 5, false},
        {"delay 0 when the computer manages both", "NYY0\x1b", "", 0, 0, true, 5, false},
        {"colour scheme 7",
         "NYY37\x1b"
         "2\x1b",
         " Color Scheme out of range [1-6]", 0, 3, true, 2, true},
        {"colour scheme 0",
         "NYY30\x1b"
         "6\x1b",
         " Color Scheme out of range [1-6]", 0, 3, true, 6, true},
        {"a letter in the delay", "NNYA3\x1b", "", 1, 3, false, 5, true},
        {"a quick-play answer that is no answer",
         "X\x1b"
         "N\x1b",
         "", 1, 2, false, 5, true},
        {"a manager answer that is no answer",
         "NQ\x1b"
         "Y\x1b",
         "", 1, 2, true, 5, true},
        {"a delay of 9 is not refused", "NYN9\x1b", "", 0, 9, true, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        TeamState.ComputerManages[1] = TeamState.ComputerManages[2] = false;
        GameState.PlayDelay = 2;
        ConfigSettings.ColorScheme = 5;
        ConfigSettings.SoundOn = true;
        RunOptions.PauseGameOption = RunOptions.PauseDayOption = "N";
        Keys(c.keys);
        Run();
        if (*c.popup) {
            EXPECT_TRUE(backend->Shown(c.popup));
        }
        EXPECT_EQ(backend->Pending(), 0u);
        EXPECT_EQ(backend->beeps(), c.beeps);
        EXPECT_EQ(GameState.PlayDelay, c.delay);
        EXPECT_EQ(TeamState.ComputerManages[1], c.visitorComputer);
        EXPECT_EQ(ConfigSettings.ColorScheme, c.scheme);
        EXPECT_EQ(ConfigSettings.SoundOn, c.sound);
    }
}

// ---- the manager options ----------------------------------------------------------

class ManagerOptionsTest : public OptionDialogTest {
protected:
    void SetUp() override {
        OptionDialogTest::SetUp();
        GameState.PlayDelay = 3;
        ConfigSettings.SoundOption = "N";
        ConfigSettings.SoundOn = true;
        ScreenLayout.PhotoFile = "BALLPARK-AT-NIGHT.JPG";
    }
    void Run() {
        FormFields form;
        ManagerOptionsDialog(form);
    }
    static void WriteStadiumList() { std::ofstream("STADIUM.TXT") << "* no photographs\r\n"; }
};

TEST_F(ManagerOptionsTest, ProposesHumanManagersAndTheConfiguredSound) {
    TeamInfo.TeamYear[2] = "1998";
    Keys("\x1b");
    Run();
    EXPECT_NE(AtFirstWait(kRow + 2, kCol + 5, 72).find("Manager Options and other Preferences"), std::string::npos);
    EXPECT_EQ(AtFirstWait(kRow + 4, kCol + 7, 26), "   Visitor [Y/N]         N");
    EXPECT_EQ(AtFirstWait(kRow + 4, kCol + 34, 32), "Player will manage '25 Herons   ");
    EXPECT_EQ(AtFirstWait(kRow + 9, kCol + 32, 1), "3");
    EXPECT_EQ(AtFirstWait(kRow + 11, kCol + 32, 1), "N");      // the configured sound, not the sound now
    EXPECT_EQ(AtFirstWait(kRow + 13, kCol + 32, 5), "H    ");  // seasons differ
    // Without a stadium list the background field starts empty.
    EXPECT_EQ(AtFirstWait(kRow + 11, kCol + 35, 40), "Background Picture " + std::string(20, ' ') + "+");
    // Focusing is greyed without a statistics file.
    EXPECT_EQ(plat::Con().Get(kRow + 13, kCol + 39).attr, ColorSet.DimAttr);

    EXPECT_FALSE(TeamState.ComputerManages[1]);
    EXPECT_FALSE(TeamState.ComputerManages[2]);
    EXPECT_EQ(GameState.PlayDelay, 3);
    EXPECT_FALSE(ConfigSettings.SoundOn);
    EXPECT_EQ(ScreenLayout.PhotoFile, "");
    EXPECT_TRUE(ConfigSettings.AnnouncerOn);
    EXPECT_EQ(RunOptions.EraNormalization, "H");
    EXPECT_EQ(RunOptions.PerformanceFocusing, "N");
}

TEST_F(ManagerOptionsTest, AWholePhotographNameFitsInsideTheBoxOn80Columns) {
    plat::Con().SetSize(25, 80);
    ScreenLayout.ConsoleRows = 25;
    ScreenLayout.ConsoleCols = 80;
    ScreenLayout.OriginRow = ScreenLayout.OriginCol = 0;
    WriteStadiumList();
    ScreenLayout.PhotoFile = "ABCDEFGHIJKLMNOPQRST";
    Keys("\x1b");
    Run();
    EXPECT_EQ(AtFirstWait(11, 54, 21), "ABCDEFGHIJKLMNOPQRST+");
    EXPECT_EQ(ScreenLayout.PhotoFile, "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(ManagerOptionsTest, RefusedAnswersAndWhatPasses) {
    struct Case {
        const char* what;
        const char* keys;  // from field 2: visitor, home, delay, sound, Tab past the picture, announcer, era
        const char* shown;
        int beeps;
        int32_t delay;
        const char* era;
    };
    const Case cases[] = {
        {"delay 0 with a human manager",
         "NN0\x1b"
         "2\x1b",
         "Do not choose Delay = 0 UNLESS the computer is managing BOTH sides!", 1, 2, ""},
        {"delay 0 when the computer manages both", "YY0\x1b", "", 0, 0, ""},
        {"delay 8 passes", "NN8\x1b", "", 0, 8, ""},
        {"a letter in the delay", "NNX5\x1b", "", 1, 5, ""},
        {"a manager answer that is no answer",
         "Z\x1b"
         "N\x1b",
         "", 1, 3, ""},
        {"a year and a league", "NN2N\tY1998A\x1b", "", 0, 2, "1998A"},
        {"two digits of a year",
         "NN2N\tY98A\x1b"
         "B    \x1b",
         "Response must be [H, V, B] or [####L]", 0, 2, "B"},
        {"a letter and a digit",
         "NN2N\tYH1\x1b"
         "V    \x1b",
         "Response must be [H, V, B] or [####L]", 0, 2, "V"},
        {"a year without a league",
         "NN2N\tY1998\x1b"
         "H    \x1b",
         "Response must be [H, V, B] or [####L]", 0, 2, "H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Keys(c.keys);
        Run();
        EXPECT_EQ(backend->Pending(), 0u);
        if (*c.shown) {
            EXPECT_TRUE(backend->Shown(c.shown));
        }
        EXPECT_EQ(backend->beeps(), c.beeps);
        EXPECT_EQ(GameState.PlayDelay, c.delay);
        EXPECT_EQ(RunOptions.EraNormalization, c.era);
    }
}

TEST_F(ManagerOptionsTest, F4OpensTheStadiumListOnlyWhenThereIsOne) {
    // Without the list F4 only shows the form again.
    Ext(kScanF4);
    Keys("\x1b");
    Run();
    EXPECT_FALSE(backend->Shown("Where ya wanna go today? [PgUp/PgDown]"));
    EXPECT_EQ(backend->waits.size(), 2u);

    // The picker's third line is the second photograph; the form shows again
    // with its name, upper-cased.
    SetUp();
    std::ofstream("STADIUM.TXT") << "* two parks\r\nfirst.jpg\r\nnight-park.png\r\n";
    Ext(kScanF4);
    Ext(kScanDown);
    Ext(kScanDown);
    Keys("\r\x1b");
    Run();
    EXPECT_TRUE(backend->Shown("Where ya wanna go today? [PgUp/PgDown]"));
    EXPECT_TRUE(backend->Shown("NIGHT-PARK.PNG"));
    EXPECT_EQ(ScreenLayout.PhotoFile, "NIGHT-PARK.PNG");

    // Nothing chosen (Esc in the list) keeps the proposal.
    SetUp();
    WriteStadiumList();
    Ext(kScanF4);
    Keys("\x1b\x1b");
    Run();
    EXPECT_EQ(ScreenLayout.PhotoFile, "BALLPARK-AT-NIGHT.JP");  // the proposal, cut to a photograph's name
}

TEST_F(ManagerOptionsTest, FocusingCanBeAnsweredWithAStatisticsFile) {
    RunOptions.StatFile = "SEASON";
    TeamInfo.TeamYear[2] = "1998";
    Keys("YN3Y\tN");
    Ext(kScanDel);  // the proposed "H" is emptied
    Keys("\tY\x1b");
    Run();
    EXPECT_TRUE(TeamState.ComputerManages[1]);
    EXPECT_FALSE(TeamState.ComputerManages[2]);
    EXPECT_TRUE(ConfigSettings.SoundOn);
    EXPECT_FALSE(ConfigSettings.AnnouncerOn);
    EXPECT_EQ(RunOptions.PerformanceFocusing, "Y");
    EXPECT_EQ(RunOptions.EraNormalization, "");
}

// ---- the simulation options ---------------------------------------------------------

TEST_F(OptionDialogTest, SimulationOptionsRefuseNoGamesAndTakeEachTeamsChoices) {
    FormFields form;
    ShowSimulationOptions(5, form);
    ASSERT_EQ(form.Size(), 8);
    EXPECT_EQ(form[6].Value, DHDefault());
    EXPECT_EQ(form[7].Value, AutoRunnerDefault());
    EXPECT_NE(plat::Con().RowBytes(kRow + 5).substr(kCol + 12 - 1, 58).find("Simulation Options"), std::string::npos);

    // An empty count, then 0, then a letter are refused; 12 is taken.
    Keys("\x1b");
    Keys("0\x1b");
    Keys("A\b12\tYNCFYNS");  // field 8 refuses S...
    Keys(
        "\x1b"
        "Y\x1b");  // ...and takes Y
    EditSimulationOptions(form, 1);
    EXPECT_EQ(backend->Pending(), 0u);
    EXPECT_EQ(backend->beeps(), 3);
    EXPECT_EQ(ValInt(form[1].Value), 12);
    std::string answers;
    for (int32_t i = 2; i <= 8; ++i) answers += form[i].Value;
    EXPECT_EQ(answers, "YNCFYNY");
}

class MoreSimulationOptionsTest : public OptionDialogTest {
protected:
    void SetUp() override {
        OptionDialogTest::SetUp();
        GameState.PlayDelay = GameState.SavedDelay = 4;
        RunOptions.AutoLineupOption[1] = RunOptions.AutoLineupOption[2] = false;
        RunOptions.BattingOrderOption[1] = RunOptions.BattingOrderOption[2] = "N";
    }
    void Run(int32_t rowOffset) {
        FormFields form;
        MoreSimulationOptions(rowOffset, form);
    }
};

TEST_F(MoreSimulationOptionsTest, ATwoTeamRunShowsFiveFieldsAndKeepsItsLineupChoices) {
    ScreenLayout.ModeLetter = "T";
    TeamInfo.TeamYear[1] = "1927";
    Keys("\x1b");
    Run(6);
    // The box ends after five fields; the pause after a date is greyed.
    EXPECT_NE(AtFirstWait(kRow + 18, kCol + 21, 43).find("ESC (or close window) to Continue"), std::string::npos);
    EXPECT_EQ(AtFirstWait(kRow + 8, kCol + 57, 5), "H    ");
    EXPECT_EQ(AtFirstWait(kRow + 20, kCol + 23, 20), std::string(20, ' '));
    EXPECT_EQ(RunOptions.EraNormalization, "H");
    EXPECT_EQ(RunOptions.PauseGameOption, "N");
    EXPECT_EQ(RunOptions.PauseDayOption, "N");
    EXPECT_EQ(GameState.PlayDelay, 0);
    EXPECT_EQ(GameState.SavedDelay, 0);
    EXPECT_FALSE(RunOptions.AutoLineupOption[1]);
    EXPECT_EQ(RunOptions.BattingOrderOption[2], "N");
}

TEST_F(MoreSimulationOptionsTest, AScheduleRunSetsBothTeamsLineupsAndDelay) {
    struct Case {
        const char* what;
        const char* filterTeam;
        const char* keys;  // from field 1
        int beeps;
        const char* pauseDay;
        int32_t delay;
        const char* order;
    };
    const Case cases[] = {
        {"every answer", "", "\tNY9NC\x1b", 0, "Y", 9, "C"},
        // Filtered to one team the date pause is skipped and stays "N".
        {"filtered to one team", "25NHER", "\tN7NF\x1b", 0, "N", 7, "F"},
        // All the answers are checked; the form goes back to the last refused one.
        {"a blank delay, then wrong letters", "",
         "\tNN X\x1b"
         "YX\x1b"
         "Y\x1b"
         "3\x1b",
         3, "N", 3, "Y"},
        {"a bad normalisation", "",
         "98\x1b"
         "     \x1b",
         0, "N", 0, "Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ScheduleRun.ScheduleRunning = true;
        ScheduleRun.FilterTeam = c.filterTeam;
        Keys(c.keys);
        Run(8);
        EXPECT_EQ(backend->Pending(), 0u);
        EXPECT_EQ(backend->beeps(), c.beeps);
        EXPECT_EQ(RunOptions.PauseDayOption, c.pauseDay);
        EXPECT_EQ(GameState.PlayDelay, c.delay);
        EXPECT_EQ(GameState.SavedDelay, c.delay);
        EXPECT_EQ(RunOptions.BattingOrderOption[1], c.order);
        EXPECT_EQ(RunOptions.BattingOrderOption[2], c.order);
    }
}

TEST_F(MoreSimulationOptionsTest, F3ChangesNothing) {
    RunOptions.PauseGameOption = "Y";
    Keys("1998A");
    Ext(kScanF3);
    Run(8);
    EXPECT_EQ(GameState.PlayDelay, 4);
    EXPECT_EQ(GameState.SavedDelay, 4);
    EXPECT_EQ(RunOptions.EraNormalization, "");
    EXPECT_EQ(RunOptions.PauseGameOption, "Y");
    EXPECT_FALSE(RunOptions.AutoLineupOption[1]);
}

// ---- the rotation method and play again ----------------------------------------------

TEST_F(OptionDialogTest, TheRotationMethodIsTheOrderThenTheNumberOfStarters) {
    struct Case {
        const char* keys;
        int beeps;
        const char* method;
        const char* spot;
    };
    const Case cases[] = {
        {"\x1b", 0, "S5", "Y"},     // as proposed: sequential over five
        {"1RN\x1b", 0, "R1", "N"},  // one starter is accepted
        {"53\x1b", 0, "35", "Y"},   // a digit for the order: a fixed pitcher
        {"6\x1b"
         "4\x1b",
         1, "S4", "Y"},  // six starters are refused
        {"4X\x1b"
         "R\x1b",
         1, "R4", "Y"},
        {"44Q\x1b"
         "N\x1b",
         1, "44", "N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        RunOptions.SpotStarters = "?";
        Keys(c.keys);
        FormFields form;
        RotationMethodDialog(form);
        EXPECT_EQ(backend->beeps(), c.beeps);
        EXPECT_EQ(RunOptions.RotationMethod, c.method);
        EXPECT_EQ(RunOptions.SpotStarters, c.spot);
    }

    // F3 empties the method, so the run's set-up starts over.
    SetUp();
    RunOptions.RotationMethod = "S5";
    Keys("3");
    Ext(kScanF3);
    FormFields form;
    RotationMethodDialog(form);
    EXPECT_EQ(RunOptions.RotationMethod, "");
}

TEST_F(OptionDialogTest, PlayAgainAsksUntilYesOrNoAndF3Cancels) {
    const int32_t normal = ColorSet.NormalAttr;
    FormFields form;
    Keys(
        "X\x1b"
        "y\x1b");  // no answer runs the form again, without a beep
    EXPECT_EQ(PlayAgainPrompt(form), KeyEsc);
    EXPECT_EQ(form[1].Value, "Y");
    EXPECT_EQ(backend->beeps(), 0);
    EXPECT_EQ(backend->waits.size(), 4u);
    EXPECT_EQ(AtFirstWait(kRow + 20, kCol + 24, 35), "Play again with same teams? [y/N] N");
    // The question stands dimmed; the normal colour comes back afterwards.
    EXPECT_EQ(plat::Con().Get(kRow + 20, kCol + 24).attr, ColorSet.DimAttr);
    EXPECT_EQ(ColorSet.NormalAttr, normal);

    Keys("\x1b");
    EXPECT_EQ(PlayAgainPrompt(form), KeyEsc);
    EXPECT_EQ(form[1].Value, "N");

    Keys("Y");
    Ext(kScanF3);
    EXPECT_EQ(PlayAgainPrompt(form), KeyF3);
}

}  // namespace
