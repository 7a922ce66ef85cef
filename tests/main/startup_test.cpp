/*
 * Tests the program's start, from the console size picked for a Windows version to the exit code
 * of ProgramMain. The steps hand their results on in global records: StartUp fills StartupTables
 * and ScreenLayout, ReadConfiguration fills ConfigSettings, and InitialiseConsole then works from
 * all three, so the calls have to come in that order. Keys and shown text go through a scripted
 * backend, and a ScratchDir serves as the home directory. Where the program is started more than
 * once, a new backend gives a fresh record of what was shown.
 */
#include "main/startup.h"

#include <gtest/gtest.h>

#include "main/configuration.h"
#include "main_fixture.h"
#include "platform/addons.h"
#include "platform/headless.h"
#include "shared/basic.h"

using namespace bb;
using bbtest::MainTest;
using bbtest::ScratchDir;

class StartupTest : public MainTest {};

// The cases sit at the changes: 4.0 gets 35 rows but 4.10 gets 44, and 10.0 has the same class as
// 6.3.
TEST_F(StartupTest, ConsoleSizeByWindowsVersion) {
    struct {
        int32_t major, minor, rows, cols, cls;
    } cases[] = {{3, 9, 25, 80, 0},  {4, 0, 35, 102, 0}, {4, 10, 44, 102, 1}, {5, 0, 44, 102, 2}, {5, 1, 44, 102, 3},
                 {6, 0, 44, 102, 4}, {6, 1, 44, 102, 5}, {6, 3, 44, 102, 6},  {10, 0, 44, 102, 6}};
    for (auto k : cases) {
        ConsoleSizeChoice c = ConsoleSizeForVersion(k.major, k.minor);
        EXPECT_EQ(c.rows, k.rows) << k.major << "." << k.minor;
        EXPECT_EQ(c.cols, k.cols) << k.major << "." << k.minor;
        EXPECT_EQ(c.versionClass, k.cls) << k.major << "." << k.minor;
    }
}

TEST_F(StartupTest, BuiltInTables) {
    FillBuiltInTables();
    const StartupTablesRecord& t = StartupTables;
    // The position tables count from 1, with 10 for the DH, while ColorNames counts from 0.
    EXPECT_EQ(t.PositionAbbrev[1], "P ");
    EXPECT_EQ(t.PositionAbbrev[4], "2B");
    EXPECT_EQ(t.PositionAbbrev[10], "DH");
    EXPECT_EQ(t.PositionAbbrev[11], " ");
    EXPECT_EQ(t.FielderLocation[1], "the mound");
    EXPECT_EQ(t.FielderLocation[6], "short");
    EXPECT_EQ(t.FielderLocation[9], "right");
    EXPECT_EQ(t.ColorNames[0], "BLACK");
    EXPECT_EQ(t.ColorNames[7], "DONTUSE");
    EXPECT_EQ(t.ColorNames[13], "BRIGHT MAGENTA");
    EXPECT_EQ(t.ColorNames[15], "WHITE");
    EXPECT_FLOAT_EQ(t.PositionChanceWeight[4], 5.7f);
    EXPECT_FLOAT_EQ(t.PositionChanceWeight[10], 0.0f);
    EXPECT_FLOAT_EQ(t.LeagueFieldingPct[1], .952f);
    EXPECT_FLOAT_EQ(t.LeagueFieldingPct[10], .999f);
    // Sums stand in for forty separate checks. They would miss two swapped entries, so two single
    // entries are checked as well.
    int out = 0, hit = 0, so = 0, walk = 0;
    for (int i = 1; i <= 10; ++i) {
        out += t.PitchesOnOut[i];
        hit += t.PitchesOnHit[i];
        so += t.PitchesOnStrikeout[i];
        walk += t.PitchesOnWalk[i];
    }
    EXPECT_EQ(out, 33);
    EXPECT_EQ(hit, 34);
    EXPECT_EQ(so, 50);
    EXPECT_EQ(walk, 53);
    EXPECT_EQ(t.PitchesOnWalk[10], 8);
    EXPECT_EQ(t.PitchesOnStrikeout[1], 3);
}

TEST_F(StartupTest, StartUpLogAndBackgroundPage) {
    ScratchDir dir;
    // Empty files will do, as the start only needs them to exist.
    dir.Write("BASEBALL.MSG", "");
    dir.Write("STADIUM.TXT", "");
    StartUp();
    const std::string home = plat::CurrentDirectory();
    EXPECT_EQ(StartupTables.HomeDirectory, home);
    EXPECT_EQ(StartupTables.AnthemPlayUS, "PLAY " + home + "\\usan.mid");
    EXPECT_EQ(StartupTables.AnthemStopCanada, "STOP " + home + "\\canada.mid");
    EXPECT_EQ(StartupTables.PositionAbbrev[1], "P ");
    EXPECT_EQ(ScreenLayout.ConsoleRows, 44);
    EXPECT_EQ(ScreenLayout.ConsoleCols, 102);
    EXPECT_EQ(StartupTables.WindowsVersionClass, 6);

    ReadConfiguration();
    // Set after ReadConfiguration, which could overwrite them, and before InitialiseConsole, which
    // prints them in rows 7 and 8.
    ConfigSettings.EditorPath = "nano ";
    ConfigSettings.WordPadPath = "xdg-open ";
    InitialiseConsole();
    EXPECT_EQ(plat::Con().Rows(), 44);
    EXPECT_EQ(plat::Con().Cols(), 102);
    EXPECT_EQ(plat::Con().Title(), "Kavrin Baseball Simulator 4.9.4");
    // 44 by 102 is 19 rows and 22 columns more than 25 by 80, and the origin lies about half of
    // each in.
    EXPECT_EQ(ScreenLayout.OriginRow, 10);
    EXPECT_EQ(ScreenLayout.OriginCol, 11);
    const std::string rows[8] = {
        "Your Windows version is: 10.0." + Trim(Str(plat::WindowsVersion(3))),
        "---------------------------------",
        "Initializing...",
        "Home Directory: " + home,
        "USA midi: " + home + "\\usan.mid",
        "CAN midi: " + home + "\\canada.mid",
        "WordPad path: xdg-open ",
        "Editor path: nano ",
    };
    for (int r = 1; r <= 8; ++r) {
        // A long home path may not fit the row. Only what fits is compared, and the later lines
        // must still stand in their own rows.
        const std::string want = Left(rows[r - 1], 102);
        EXPECT_EQ(plat::Con().RowBytes(r).substr(0, want.size()), want) << "row " << r;
        EXPECT_EQ(plat::Con().Get(r, 1).attr, ColorAttr(15, 1));
    }
    EXPECT_EQ(plat::Con().ActivePage(), 1);
    // Page 2 is filled while page 1 stays the active one.
    const auto& page2 = plat::Con().PageCells(2);
    EXPECT_TRUE(std::all_of(page2.begin(), page2.end(),
                            [](const plat::Cell& c) { return c.ch == ' ' && c.attr == ColorAttr(15, 3); }));
}

TEST_F(StartupTest, RetroModeKeepsTheSmallConsole) {
    ScreenLayout.RetroMode = true;
    // Retro mode wins over the size asked for here, and the console comes out 25 by 80.
    ScreenLayout.ConsoleRows = 44;
    ScreenLayout.ConsoleCols = 102;
    SetUpConsoleWindow();
    EXPECT_EQ(plat::Con().Rows(), 25);
    EXPECT_EQ(plat::Con().Cols(), 80);
    EXPECT_EQ(plat::LastConsoleWindowMode(), -2);
    ScreenLayout.RetroMode = false;
    ScreenLayout.ConsoleRows = 35;
    ScreenLayout.ConsoleCols = 102;
    SetUpConsoleWindow();
    EXPECT_EQ(plat::Con().Rows(), 35);
    EXPECT_EQ(plat::LastConsoleWindowMode(), 3);
}

TEST_F(StartupTest, MissingRequiredFilesEndTheProgramWithCodeOne) {
    // The arguments have the shape main receives: writable text and a null pointer after the last
    // entry.
    char name[] = "baseball";
    char* argv[] = {name, nullptr};
    {
        ScratchDir dir;  // neither file: only the first is reported
        EXPECT_EQ(ProgramMain(1, argv), 1);
        EXPECT_TRUE(backend->Saw("The BASEBALL.MSG file was not found in the home directory."));
        EXPECT_FALSE(backend->Saw("STADIUM.TXT"));
    }
    UseBackend(false);
    {
        ScratchDir dir;
        dir.Write("baseball.msg", "");  // found whatever the case of its name
        EXPECT_EQ(ProgramMain(1, argv), 1);
        EXPECT_TRUE(backend->Saw("The STADIUM.TXT file was not found in the home directory."));
        EXPECT_FALSE(backend->Saw("BASEBALL.MSG file"));
    }
    // In a run without a terminal the message goes to standard error.
    UseBackend(true);
    {
        ScratchDir dir;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ProgramMain(1, argv), 1);
        // The whole text has to match, so nothing else may go to standard error in this run.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "The BASEBALL.MSG file was not found in the home directory.\n");
    }
}

TEST_F(StartupTest, TitleScreenQEndsTheProgramAndOtherKeysOpenTheMenu) {
    char name[] = "baseball";
    char* argv[] = {name, nullptr};
    // The exit code is 0 either way, so the menu's title is what tells the two keys apart.
    for (const char* key : {"q", "x"}) {
        // The menu, when it comes, is left with Esc when the script runs out.
        UseBackend(false).PushKeys(key);
        ScratchDir dir;
        dir.Write("BASEBALL.MSG", "");
        dir.Write("Stadium.txt", "");
        EXPECT_EQ(ProgramMain(1, argv), 0) << key;
        EXPECT_TRUE(backend->Saw("S I M U L A T O R"));
        EXPECT_EQ(backend->Pending(), 0u);  // the title screen took the key
        EXPECT_EQ(backend->Saw("KVR Main Menu"), std::string(key) == "x") << key;
    }
}
