/*
 * Feeds option texts through the two steps of option handling and checks the run records they
 * change. SplitOptions fills the global OptionTokens and a count, and ParseOptions reads those
 * tokens, so the split has to run first. The fixture resets the records around each test, so
 * several Apply calls within one test show what carries over from one string to the next. The
 * source argument matters as well: a schedule or series line may change less than the command
 * line.
 */
#include "records/option_strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "records/human_teams.h"
#include "records/options_fixture.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"

using namespace bb;

namespace {

class OptionStrings : public optiontest::OptionsTest {
protected:
    // Runs both steps as one and returns the number of tokens kept. The count starts at -1 so that
    // a split which failed to set it would not pass for an empty text.
    int32_t Apply(std::string_view text, OptionSource source = OptionSource::CommandLine) {
        int32_t n = -1;
        SplitOptions(text, n);
        ParseOptions(n, source);
        return n;
    }
};

TEST_F(OptionStrings, SplitCutsAtSlashesAndBlanks) {
    int32_t n = 0;
    // A slash starts a token even without a blank before it, and a blank ends one. Words outside a
    // token, here "junk", "x" and "tail", are dropped.
    SplitOptions("junk /V:Alpha/H:beta  x /N:3 tail", n);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(OptionTokens[1], FixLen("/V:Alpha", 25));
    EXPECT_EQ(OptionTokens[2], FixLen("/H:beta", 25));
    EXPECT_EQ(OptionTokens[3], FixLen("/N:3", 25));
    EXPECT_EQ(OptionTokens[4], Spaces(25));

    SplitOptions("no options here", n);
    EXPECT_EQ(n, 0);
    SplitOptions("", n);
    EXPECT_EQ(n, 0);
    // An empty text also blanks the entries left by the split before it, so old tokens cannot be
    // parsed again.
    EXPECT_EQ(OptionTokens[1], Spaces(25));
}

// The cut counts the key as well: "/ERA:" takes 5 of the 25 characters, which leaves 20 for the
// value, A to T.
TEST_F(OptionStrings, TokensAreCutTo25Characters) {
    int32_t n = 0;
    SplitOptions("/ERA:ABCDEFGHIJKLMNOPQRSTUVWXYZ", n);
    EXPECT_EQ(OptionTokens[1], "/ERA:ABCDEFGHIJKLMNOPQRST");
    ParseOptions(n, OptionSource::CommandLine);
    EXPECT_EQ(RunOptions.EraNormalization, "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(OptionStrings, LoneCommandFileToken) {
    int32_t n = 0;
    // The name is taken whole, before the cut to 25 characters.
    SplitOptions("  /cmd:options\\a-rather-long-name.txt", n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(RunOptions.CommandFile, "OPTIONS\\A-RATHER-LONG-NAME.TXT");

    // The split itself fills CommandFile only when the option stands alone. With a second token
    // the text counts as two ordinary options and the name is emptied.
    SplitOptions("/CMD:OPTS.TXT /V:A", n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(RunOptions.CommandFile, "");

    // A later text (a series line, say) cannot leave a command file behind.
    SplitOptions("/CMD:OPTS.TXT", n);
    SplitOptions("/N:2", n);
    EXPECT_EQ(RunOptions.CommandFile, "");
}

// One option string each, from a fresh start; the value read back afterwards.
struct TokenCase {
    const char* text;
    // Called after the parse, so it reads the global records as they are then. Returning text lets
    // numbers, flags and several joined fields share one kind of comparison.
    std::function<std::string()> get;
    const char* want;
};

std::string Num(int32_t n) { return std::to_string(n); }

// Rows with an empty text show the value when the option is absent, which can differ from an
// option given without a value: no "/N" means 1 game, while "/N:" means 0.
TEST_F(OptionStrings, TokenTable) {
    auto visitor = [] { return RunOptions.VisitorTeamFile; };
    auto games = [] { return Num(ScheduleRun.GamesInEntry); };
    auto dh = [] { return RunOptions.DHOption; };
    auto pauseGame = [] { return RunOptions.PauseGameOption; };
    auto homeField = [] { return Num(ConfigSettings.HomeFieldFactor); };
    auto cols = [] { return Num(ScreenLayout.ConsoleCols); };
    auto rows = [] { return Num(ScreenLayout.ConsoleRows); };
    // The visitor's and the home team's fields side by side, so that a key that
    // set the other team's would show.
    auto autoLineup = [] { return RunOptions.VisitorAutoLineup + "|" + RunOptions.HomeAutoLineup; };
    // Four fields in one text: the visitor's and home options, a blank, then the orders in force
    // for team 1 and team 2. "/HBO:c" must give "|C |C", leaving both visitor fields empty.
    auto order = [] {
        return RunOptions.VisitorOrderOption + "|" + RunOptions.HomeOrderOption + " " +
               RunOptions.BattingOrderOption[1] + "|" + RunOptions.BattingOrderOption[2];
    };
    // The setting for both teams comes before the blank and the two single-team settings after it,
    // so "/SPT:n" gives "N |" and "/VSPT:n" gives " N|".
    auto spot = [] {
        return RunOptions.SpotStarters + " " + RunOptions.VisitorSpotStarters + "|" + RunOptions.HomeSpotStarters;
    };
    auto autoManage = [] { return RunOptions.VisitorAutoManage + "|" + RunOptions.HomeAutoManage; };
    // A bare key and a key with a colon but no value are separate cases: "/DH" gives "H", "/DH:"
    // gives an empty text. Team names lose their extension and are cut to 8 characters, schedule
    // and series names get a fixed extension, and folders keep their case and end in one
    // backslash. The last row shows that an unknown key is passed over without stopping the token
    // after it.
    const TokenCase cases[] = {
        {"/V:team.dat", visitor, "TEAM"},
        {"/V:abcdefghij", visitor, "ABCDEFGH"},
        {"/v:MixedCase", visitor, "MIXEDCAS"},
        {"/H:77bos.dat", [] { return RunOptions.HomeTeamFile; }, "77BOS"},
        {"/N:", games, "0"},
        {"", games, "1"},
        {"/N:3", games, "3"},
        {"/N:2.5", games, "2"},  // halves to even
        {"/N:x", games, "0"},
        {"/SCH:season", [] { return RunOptions.ScheduleFile; }, "SEASON.SCH"},
        {"/SCH:season.xyz", [] { return RunOptions.ScheduleFile; }, "SEASON.SCH"},
        {"/SER:cup.txt", [] { return RunOptions.SeriesFile; }, "CUP.SER"},
        {"/ST:season.sts", [] { return RunOptions.StatFile; }, "SEASON"},
        {"/STB:stars.txt", [] { return ConfigSettings.StarBoxFile; }, "STARS.TXT"},
        {"/BX:box.prn", [] { return RunOptions.BoxScoreFile; }, "BOX.PRN"},
        {"/P:\\home\\Me\\Teams", [] { return ConfigSettings.DataPath; }, "\\home\\Me\\Teams\\"},
        {"/PW:Out\\", [] { return ConfigSettings.WritePath; }, "Out\\"},
        {"/SP:", [] { return RunOptions.RotationMethod; }, "S5"},
        {"/SP:r4", [] { return RunOptions.RotationMethod; }, "R4"},
        {"/DH", dh, "H"},
        {"/DH:", dh, ""},
        {"/dh:e", dh, "E"},
        {"/AUR", [] { return RunOptions.AutoRunnerOption; }, "H"},
        {"/AUL", [] { return RunOptions.AutoLineupAll; }, "Y"},
        {"/AL:n", [] { return RunOptions.AutoLineupAll; }, "N"},
        {"/AL", [] { return RunOptions.AutoLineupAll; }, "Y"},
        {"/VAL", autoLineup, "Y|"},
        {"/VAL:n", autoLineup, "N|"},
        {"/HAL:n", autoLineup, "|N"},
        {"/VBO", order, "Y| Y|"},
        {"/HBO", order, "|Y |Y"},
        {"/HBO:c", order, "|C |C"},
        {"/FOC", [] { return RunOptions.PerformanceFocusing; }, "Y"},
        {"/SPT:n", spot, "N |"},
        {"/VSPT", spot, " Y|"},
        {"/VSPT:n", spot, " N|"},
        {"/HSPT:n", spot, " |N"},
        {"/HAM:n", autoManage, "|N"},
        {"/PD", [] { return RunOptions.PauseDayOption; }, "Y"},
        {"/PD:n", [] { return RunOptions.PauseDayOption; }, "N"},
        {"/X:n", [] { return RunOptions.ExitWhenDone; }, "N"},
        {"/HSPT", [] { return RunOptions.HomeSpotStarters; }, "Y"},
        {"/VAM", [] { return RunOptions.VisitorAutoManage; }, "Y"},
        {"/DEBUGGING", [] { return RunOptions.DebugReport; }, "Y"},
        {"/NOOPTIONS", [] { return RunOptions.NoOptions; }, "Y"},
        {"/PG", pauseGame, "Y"},
        {"/PG:N", pauseGame, "N"},
        {"/PG:Q", pauseGame, "N"},
        {"", pauseGame, "N"},
        {"/T:N", homeField, "0"},
        {"/T", homeField, "3"},
        {"/T:7", homeField, "7"},
        {"/T:", homeField, "3"},  // nothing given: the configured value stays
        {"/CC:250", cols, "80"},
        {"/CC:120", cols, "120"},
        {"/CR:0", rows, "25"},
        {"/CR:50", rows, "50"},
        {"/C", [] { return RunOptions.FireworksColor; }, "Y"},
        {"/C:c", [] { return RunOptions.FireworksColor; }, "C"},
        {"/X", [] { return RunOptions.ExitWhenDone; }, "Y"},
        {"/DEL:5", [] { return Num(ConfigSettings.ManualDelay) + (RunOptions.DelayGiven ? "+" : "-"); }, "5+"},
        {"", [] { return Num(ConfigSettings.ManualDelay) + (RunOptions.DelayGiven ? "+" : "-"); }, "3-"},
        {"/S:n", [] { return ConfigSettings.SoundOption + (ConfigSettings.SoundOn ? "+" : "-"); }, "N-"},
        {"/S", [] { return ConfigSettings.SoundOption + (ConfigSettings.SoundOn ? "+" : "-"); }, "Y+"},
        {"/UNKNOWN:1 /VP:12", [] { return RunOptions.VisitorRotationMethod; }, "12"},
    };
    for (const TokenCase& c : cases) {
        // Without this reset a row could pass on a value left by the row before it. The console is
        // not reset, so the check after the loop covers the boxes of all rows.
        Reset();
        Apply(c.text);
        EXPECT_EQ(c.get(), c.want) << c.text;
    }
    EXPECT_TRUE(console->boxes.empty());
}

// Parsing rewrites the stored tokens, since the split alone keeps their case. For a folder only
// the key is raised, "/p:" to "/P:", because case can matter in a path.
TEST_F(OptionStrings, TokensAreStoredUpperCasedExceptFolders) {
    Apply("/v:abc /p:\\Home\\Teams");
    EXPECT_EQ(OptionTokens[1], FixLen("/V:ABC", 25));
    EXPECT_EQ(OptionTokens[2], FixLen("/P:\\Home\\Teams", 25));
}

TEST_F(OptionStrings, ScheduleAndSeriesNamesKeepTheirRunsGoing) {
    Apply("/SCH:season");
    EXPECT_TRUE(ScheduleRun.ScheduleRunning);
    // Clears the flag by hand to show that parsing derives it from the schedule name still held,
    // although the second text names no schedule. The series flag stays off because no series name
    // was given.
    ScheduleRun.ScheduleRunning = false;
    Apply("/N:2", OptionSource::ScheduleOrSeries);
    EXPECT_TRUE(ScheduleRun.ScheduleRunning);
    EXPECT_EQ(RunOptions.ScheduleFile, "SEASON.SCH");
    EXPECT_FALSE(ScheduleRun.SeriesRunning);
}

// Team files and play settings last until overwritten, but the manual mark and the game count
// start afresh with every parse: "+" becomes empty, and 4 games become 1 when the second text has
// no "/N".
TEST_F(OptionStrings, ValuesAccumulateExceptThePerCallOnes) {
    Apply("/SPT /VM:+ /V:ONE /N:4 /FOC:Y");
    EXPECT_EQ(RunOptions.VisitorManual, "+");
    Apply("/H:TWO", OptionSource::ScheduleOrSeries);
    EXPECT_EQ(RunOptions.SpotStarters, "Y");
    EXPECT_EQ(RunOptions.PerformanceFocusing, "Y");
    EXPECT_EQ(RunOptions.VisitorTeamFile, "ONE");
    EXPECT_EQ(RunOptions.HomeTeamFile, "TWO");
    EXPECT_EQ(RunOptions.VisitorManual, "");
    EXPECT_EQ(ScheduleRun.GamesInEntry, 1);
    // A later token overwrites an earlier one.
    Apply("/AUL:N /AL:Y");
    EXPECT_EQ(RunOptions.AutoLineupAll, "Y");
}

TEST_F(OptionStrings, LineupAndBattingOrderOptions) {
    Apply("/HAL");
    // Index 1 is the visitor and 2 the home team, so "/HAL" sets the second flag alone.
    EXPECT_FALSE(RunOptions.AutoLineupOption[1]);
    EXPECT_TRUE(RunOptions.AutoLineupOption[2]);
    Apply("/AUL:N");  // nothing switches them back off
    EXPECT_TRUE(RunOptions.AutoLineupOption[2]);
    Apply("/AUL");
    EXPECT_TRUE(RunOptions.AutoLineupOption[1]);

    Apply("/ABO:C");
    EXPECT_EQ(RunOptions.BattingOrderOption[1], "C");
    EXPECT_EQ(RunOptions.BattingOrderOption[2], "C");
    // "X" is stored as the option but changes neither team's order: team 2 keeps the "C" from the
    // call before, and team 1 gets its "F" from "/VBO".
    Apply("/ABO:X /VBO:F");
    EXPECT_EQ(RunOptions.AutoOrderAll, "X");
    EXPECT_EQ(RunOptions.BattingOrderOption[1], "F");
    EXPECT_EQ(RunOptions.BattingOrderOption[2], "C");
    // "/VBO:F" is still in force, so team 1 stays "F" after "/ABO".
    Apply("/ABO");
    EXPECT_EQ(RunOptions.BattingOrderOption[1], "F");
    EXPECT_EQ(RunOptions.BattingOrderOption[2], "Y");
}

// Each attribute is the text colour plus 16 times the background, so 15 on 4 is 79. Zeroing three
// of them first shows that even an empty text rebuilds the set.
TEST_F(OptionStrings, EveryCallResetsTheColours) {
    ConfigSettings.ColorScheme = 1;
    ColorSet.NormalAttr = ColorSet.PromptAttr = ColorSet.HiddenAttr = 0;
    Apply("");
    EXPECT_EQ(ColorSet.NormalAttr, 15 + 16 * 1);
    EXPECT_EQ(ColorSet.PromptAttr, 15 + 16 * 4);
    EXPECT_EQ(ColorSet.HiddenAttr, 0 + 16 * 1);
    EXPECT_EQ(ColorSet.FieldAttr, 14 + 16 * 2);
}

TEST_F(OptionStrings, MoreThanTwentyTokens) {
    std::string text;
    // Twenty tokens fill the table exactly, so both "/V" and "/H" fall outside it. The last "/N"
    // kept is the twentieth, hence 20 games, and the returned count is 20 rather than 22.
    for (int i = 1; i <= 20; ++i) text += "/N:" + std::to_string(i) + " ";
    text += "/V:EXTRA /H:EXTRA";
    EXPECT_EQ(Apply(text), 20);
    EXPECT_EQ(ScheduleRun.GamesInEntry, 20);
    EXPECT_EQ(RunOptions.VisitorTeamFile, "");
    EXPECT_NE(OnlyBox().find("Only the first 20 options are used; 2 more were ignored."), std::string::npos);
    // Said once only.
    console->boxes.clear();
    // A later, shorter text has to forget the earlier overflow, or the same message would come up
    // at each series line.
    int32_t n = 0;
    SplitOptions("/N:1", n);
    ParseOptions(n, OptionSource::CommandLine);
    EXPECT_TRUE(console->boxes.empty());
}

TEST_F(OptionStrings, FilesMayNotNameFoldersOrOutputFiles) {
    // A folder other than the default shows that the refused "/P" leaves the present value alone
    // rather than resetting it.
    ConfigSettings.DataPath = "teams\\";
    Apply("/P:X /PW:Y /ST:Z /STB:S /BX:B /SC:C /LS:L /SCH:H /SER:E /V:..\\UP /H:A\\B /N:3 /DH:N",
          OptionSource::ScheduleOrSeries);
    EXPECT_EQ(ConfigSettings.DataPath, "teams\\");
    EXPECT_EQ(ConfigSettings.WritePath, "");
    EXPECT_EQ(RunOptions.StatFile, "");
    EXPECT_EQ(ConfigSettings.StarBoxFile, "STARBOX.TXT");
    EXPECT_EQ(RunOptions.BoxScoreFile + RunOptions.ScoreCardFile + RunOptions.LineScoreFile, "");
    EXPECT_EQ(RunOptions.ScheduleFile + RunOptions.SeriesFile, "");
    EXPECT_FALSE(ScheduleRun.ScheduleRunning || ScheduleRun.SeriesRunning);
    EXPECT_EQ(RunOptions.VisitorTeamFile + RunOptions.HomeTeamFile, "");
    // The per-game options of the same string apply.
    EXPECT_EQ(ScheduleRun.GamesInEntry, 3);
    EXPECT_EQ(RunOptions.DHOption, "N");
    // All eleven refusals have to share one box: OnlyBox fails if each token raised its own, which
    // would hold up a run once per token.
    const std::string box = OnlyBox();
    for (const char* t :
         {"/P:X", "/PW:Y", "/ST:Z", "/STB:S", "/BX:B", "/SC:C", "/LS:L", "/SCH:H", "/SER:E", "/V:..\\UP", "/H:A\\B"})
        EXPECT_NE(box.find(t), std::string::npos) << t;

    console->boxes.clear();
    // A colon in a team name is refused just as a backslash or ".." is, because it too can lead
    // out of the data folder. A plain extension is accepted and removed.
    Apply("/V:C:ROOT /H:77BOS.DAT", OptionSource::ScheduleOrSeries);
    EXPECT_EQ(RunOptions.VisitorTeamFile, "");
    EXPECT_EQ(RunOptions.HomeTeamFile, "77BOS");
    EXPECT_NE(OnlyBox().find("/V:C:ROOT"), std::string::npos);

    // The command line may name all of them.
    console->boxes.clear();
    Apply("/PW:Y /ST:Z /V:..\\UP");
    EXPECT_EQ(ConfigSettings.WritePath, "Y\\");
    EXPECT_EQ(RunOptions.StatFile, "Z");
    EXPECT_TRUE(console->boxes.empty());
}

// A schedule or series line leaves both the delay and its mark alone. A command-line parse works
// the mark out anew, so without "/DEL" it goes back to false.
TEST_F(OptionStrings, DelayFromTheCommandLineStaysGiven) {
    Apply("/DEL:4");
    EXPECT_TRUE(RunOptions.DelayGiven);
    Apply("/V:A /H:B", OptionSource::ScheduleOrSeries);
    EXPECT_TRUE(RunOptions.DelayGiven);
    EXPECT_EQ(ConfigSettings.ManualDelay, 4);
    Apply("/V:A");  // the command line again (after a configuration re-read)
    EXPECT_FALSE(RunOptions.DelayGiven);
}

TEST_F(OptionStrings, OpenStatisticsFilesCannotBeSwitched) {
    Apply("/ST:SEASON /PW:Out");
    RunOptions.StatFilesInUse = true;
    // The comparison is made on the finished values: "season.sts" becomes "SEASON", and "Out" had
    // already been stored with its backslash.
    Apply("/ST:season.sts /PW:Out\\");  // the same files: accepted quietly
    EXPECT_TRUE(console->boxes.empty());
    // Both changes are refused and named in one box, yet "/N:2" from the same text still applies.
    // The folder is expected in upper case in the message, though the stored path keeps its case.
    Apply("/ST:OTHER /PW:Elsewhere /N:2");
    EXPECT_EQ(RunOptions.StatFile, "SEASON");
    EXPECT_EQ(ConfigSettings.WritePath, "Out\\");
    EXPECT_EQ(ScheduleRun.GamesInEntry, 2);
    const std::string box = OnlyBox();
    EXPECT_NE(box.find("statistics files are open"), std::string::npos);
    EXPECT_NE(box.find("/ST:OTHER"), std::string::npos);
    EXPECT_NE(box.find("/PW:ELSEWHERE"), std::string::npos);
}

TEST_F(OptionStrings, ManualTeamsGoIntoTheHumanList) {
    Apply("/V:ONE.DAT /H:TWO /VM:+ /HM:+");
    // THREE is not listed, since this text has no "/HM" and the "+" of the earlier call does not
    // carry over.
    Apply("/V:ONE /H:THREE /VM:+", OptionSource::ScheduleOrSeries);  // ONE is listed already
    ASSERT_EQ(HumanTeamList.ManualTeamCount, 2);
    EXPECT_EQ(HumanTeamList[1], "ONE     ");
    EXPECT_EQ(HumanTeamList[2], "TWO     ");
    // The mark goes with the team now named on that side, not with the side itself: "-" removes
    // TWO although it was listed as the home team. Any other mark, here "x", leaves ONE as it was.
    Apply("/V:TWO /H:ONE /VM:- /HM:x", OptionSource::ScheduleOrSeries);
    ASSERT_EQ(HumanTeamList.ManualTeamCount, 1);
    EXPECT_EQ(HumanTeamList[1], "ONE     ");
}

TEST_F(OptionStrings, NoHumanManagersWithoutATerminal) {
    // Swaps in a console that reports a run without a terminal. It also resets the records, so it
    // has to come before the options are applied.
    UseConsole(true);
    // Such a run cannot wait at a message box, so the notice is looked for on the error stream.
    // Capturing has to begin before the parse that writes it.
    testing::internal::CaptureStderr();
    Apply("/V:ONE /H:TWO /VM:+ /HM:+", OptionSource::ScheduleOrSeries);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(HumanTeamList.ManualTeamCount, 0);
    EXPECT_NE(err.find("/VM:+ ignored for ONE"), std::string::npos) << err;
    EXPECT_NE(err.find("/HM:+ ignored for TWO"), std::string::npos) << err;
}

}  // namespace
