/*
 * Checks how configuration lines become settings, from single keys up to whole files. There are
 * two routes into the same global records: Read applies lines held in memory, while the later
 * tests write BASEBALL.CFG into a scratch folder and call ReadConfiguration, or hand a path to
 * ReadConfigurationFile. Results are then taken from ConfigSettings, ScreenLayout and ScheduleRun,
 * and warnings from the screens and beeps the fixture's backend records. Since the records outlive
 * a read, tests preset or put back values that an earlier read may have left behind, above all the
 * console size.
 */
#include "main/configuration.h"

#include <gtest/gtest.h>

#include <functional>

#include "main_fixture.h"
#include "shared/basic.h"
#include "shared/schedule_run.h"

using namespace bb;
using bbtest::MainTest;
using bbtest::ScratchDir;

namespace {

// Runs the three stages of a read without a file. The order matters: the defaults must come first
// or they would wipe out the lines, and the fallbacks last, because they judge the final values,
// such as a console size built up from two keys.
void Read(const std::vector<std::string>& lines) {
    SetConfigurationDefaults();
    for (const std::string& l : lines) ApplyConfigurationLine(l);
    ApplyConfigurationFallbacks();
}

std::string Flag(bool b) { return b ? "on" : "off"; }

// A HILITE line with each field right-aligned in its six columns from column 11.
std::string HiliteLine(const std::vector<std::string>& fields) {
    // The prefix is ten characters long, so the first field starts in column 11. Each field takes
    // six columns and a blank, which puts the next ones at columns 18, 25 and so on; "6" becomes
    // five blanks and the digit in column 16. An empty field leaves its six columns blank and the
    // later ones in place. Fields must not be longer than six characters.
    std::string s = "HILITE=   ";
    for (const std::string& f : fields) s += Spaces(6 - static_cast<int>(f.size())) + f + " ";
    return s;
}

// The lines are applied in order as one configuration. The getter runs only afterwards and turns
// the setting into text, so that numbers, flags and paths fit one table.
struct Case {
    std::vector<std::string> lines;
    std::function<std::string()> get;
    std::string want;
};

}  // namespace

class ConfigurationTest : public MainTest {};

// Walks a table of small configurations, each compared with the one setting it is meant to change.
TEST_F(ConfigurationTest, KeysTakeTheirValueColumns) {
    auto& c = ConfigSettings;
    auto& s = ScreenLayout;
    // Joins both sizes and the retro flag, as in "35x102N", so that a key that changes one of them
    // by mistake shows up too.
    auto rows = [&] {
        return std::to_string(s.ConsoleRows) + "x" + std::to_string(s.ConsoleCols) + (s.RetroMode ? "Y" : "N");
    };
    // The table fixes several rules. Commands end in exactly one blank, however many the line had,
    // and a data or write path in exactly one backslash. M-MODE-DELAY takes a single digit, so 57
    // gives 5. A number too large for 32 bits gives 0 for STAT-TEAM-LIMIT. TEXT-MODE sets both
    // sizes at once, so order counts: CONSOLE-ROWS=50 before it is lost (25x80), after it is kept
    // (50x80).
    const Case cases[] = {
        // Commands and paths keep the case they were written in; keys do not care.
        {{"EDITOR=vim -u NONE   "}, [&] { return c.EditorPath; }, "vim -u NONE "},
        {{"editor=Nano"}, [&] { return c.EditorPath; }, "Nano "},
        {{"EDITOR nano"}, [&] { return c.EditorPath; }, DefaultEditorCommand()},
        {{"EDITOR=   "}, [&] { return c.EditorPath; }, DefaultEditorCommand()},
        {{"WORDPAD=libreoffice --writer"}, [&] { return c.WordPadPath; }, "libreoffice --writer "},
        {{"M-MODE-SOUND=n"}, [&] { return c.SoundOption; }, "N"},
        {{"M-MODE-DELAY=57"}, [&] { return std::to_string(c.ManualDelay); }, "5"},
        {{"CONSOLE-ROWS=35"}, rows, "35x102N"},
        {{"CONSOLE-ROWS=50", "TEXT-MODE"}, rows, "25x80N"},
        {{"TEXT-MODE", "CONSOLE-ROWS=50"}, rows, "50x80N"},
        {{"TEXT-MODE=N"}, rows, "44x102N"},
        {{"TEXT-MODE-PLEASE"}, rows, "25x80N"},
        {{"CONSOLE-COLS=132"}, rows, "44x132N"},
        {{"RETRO-MODE"}, rows, "25x80Y"},
        {{"RETRO-MODE=N"}, rows, "44x102N"},
        // Too small for the screens: back to the start-up size.
        {{"CONSOLE-ROWS=123", "CONSOLE-COLS=60"}, rows, "44x102N"},
        {{"FIREWORKS=NO"}, [&] { return Flag(c.Fireworks); }, "off"},
        {{"FIREWORKS=y"}, [&] { return Flag(c.Fireworks); }, "on"},
        {{"FIREWORKS=?"}, [&] { return Flag(c.Fireworks); }, "off"},
        {{"DISPLAY-FATIGUE=N"}, [&] { return Flag(c.FatigueDisplay); }, "off"},
        {{"FIELD-PHOTO=Fenway.JPG  "}, [&] { return c.FieldPhoto; }, "Fenway.JPG"},
        {{"AUX=MyTool -x"}, [&] { return c.AuxProgram; }, "MyTool -x "},
        {{"HOME-RUN-WAV=Crowd.wav "}, [&] { return c.HomeRunWav; }, "Crowd.wav "},
        {{"STAT-TEAM-LIMIT=900"}, [&] { return std::to_string(c.StatTeamLimit); }, "900"},
        {{"STAT-TEAM-LIMIT=99999999999"}, [&] { return std::to_string(c.StatTeamLimit); }, "0"},
        {{"DATA-PATH=Teams/1927"}, [&] { return c.DataPath; }, "Teams/1927\\"},
        {{"DATA-PATH=teams\\  "}, [&] { return c.DataPath; }, "teams\\"},
        {{"DATA-PATH=x", "DATA-PATH="}, [&] { return c.DataPath; }, ""},
        {{"WRITE-PATH=Out"}, [&] { return c.WritePath; }, "Out\\"},
        {{"OVERRIDE-LOGO-DIR=Logos "}, [&] { return c.LogoDir; }, "Logos"},
        {{"REGULATION-INNINGS=7"}, [&] { return std::to_string(c.ScheduledInnings); }, "7"},
        {{"REGULATION-INNINGS=0"}, [&] { return std::to_string(c.ScheduledInnings); }, "9"},
        {{"REGULATION-INNINGS=6.5"}, [&] { return std::to_string(c.ScheduledInnings); }, "6"},
        {{"COLOR-SCHEME=34"}, [&] { return std::to_string(c.ColorScheme); }, "3"},
        {{"REFRESH-STANDINGS=10"}, [&] { return std::to_string(c.RefreshStandingsEvery); }, "10"},
        {{"REFRESH-STANDINGS=0"}, [&] { return std::to_string(c.RefreshStandingsEvery); }, "20"},
        {{"REFRESH-STANDINGS=-4"}, [&] { return std::to_string(c.RefreshStandingsEvery); }, "20"},
        {{"PARK-EFFECTS=N"}, [&] { return Flag(c.ParkEffects); }, "off"},
        {{"ALTERNATE-FONT=Y"}, [&] { return Flag(c.AlternateFont); }, "on"},
        {{"ALTERNATE-FONT=?"}, [&] { return Flag(c.AlternateFont); }, "on"},  // only "N" keeps the usual glyphs
        {{"DEADBALL-ADJ=N"}, [&] { return Flag(c.DeadballAdj); }, "off"},
        {{"HOME-FIELD-FACTOR=5"}, [&] { return std::to_string(c.HomeFieldFactor); }, "5"},
        {{"HOME-FIELD-FACTOR=0", "HOME-FIELD-FACTOR=Y"}, [&] { return std::to_string(c.HomeFieldFactor); }, "3"},
        {{"HOME-FIELD-FACTOR=N"}, [&] { return std::to_string(c.HomeFieldFactor); }, "0"},
        {{"OUT-OF-POSITION-MSG=Y"}, [&] { return Flag(c.OutOfPositionMessages); }, "on"},
        {{"OUT-OF-POSITION-MSG=N"}, [&] { return Flag(c.OutOfPositionMessages); }, "off"},
        {{"OUT-OF-POSITION-MSG=N", "OUT-OF-POSITION-MSG=Y"}, [&] { return Flag(c.OutOfPositionMessages); }, "on"},
        // The last of several lines wins, also for flags.
        {{"PROTECT-SCH", "PROTECT-SCH=N"}, [&] { return Flag(c.ProtectSch); }, "off"},
        {{"PROTECT-SCH=N", "PROTECT-SCH=Y"}, [&] { return Flag(c.ProtectSch); }, "on"},
        {{"M-MODE-DELAY=1", "M-MODE-DELAY=6"}, [&] { return std::to_string(c.ManualDelay); }, "6"},
    };
    for (const Case& k : cases) {
        Read(k.lines);
        EXPECT_EQ(k.get(), k.want) << k.lines.front();
        // The size is put back by hand so that no case depends on what the one before it left:
        // TEXT-MODE=N expects 44x102 right after a case that ended at 50x80.
        s.ConsoleRows = 44;
        s.ConsoleCols = 102;
    }
}

TEST_F(ConfigurationTest, FlagsAreSetByTheBareKeyAndLeftByN) {
    auto& c = ConfigSettings;
    // The pointers lead into the one global record, so they show the new value after every Read
    // without being fetched again.
    const std::pair<const char*, bool*> flags[] = {
        {"PROTECT-SCH", &c.ProtectSch},
        {"FORCE-LINEUP", &c.ForceLineup},
        {"STRICT-CLOSER-RULE", &c.StrictCloserRule},
        {"DAYS-OFF-RULE", &c.DaysOffRule},
        {"WARMUP-RULE", &c.WarmupRule},
        {"BATTER-OVERUSE", &c.BatterOveruse},
        {"AUTOCOACH", &c.AutoCoach},
        {"AUTODEFENSE", &c.AutoDefense},
        {"NO-DOUBLE-SWITCH", &c.NoDoubleSwitch},
        {"STARTERS-MAY-RELIEVE", &c.StartersMayRelieve},
    };
    for (auto [key, flag] : flags) {
        std::string k = key;
        Read({k});
        EXPECT_TRUE(*flag) << k;
        Read({k + "=Y"});
        EXPECT_TRUE(*flag) << k << "=Y";
        // The flag was on after the read before, so this also fails if neither the defaults nor
        // the "=N" turn it off.
        Read({k + "=N"});
        EXPECT_FALSE(*flag) << k << "=N";
        Read({LCase(k) + "=n"});
        EXPECT_FALSE(*flag) << k << " lower case";
    }
}

TEST_F(ConfigurationTest, HiliteLine) {
    auto& c = ConfigSettings;
    // Expected values stand in the order of the columns. A blank fifth field is accepted as 0 and
    // a blank last one becomes 20, both without a warning. A blank first field or a strikeout
    // value of 0 does warn, yet the values are stored as read.
    struct {
        std::vector<std::string> fields;
        std::array<int32_t, 7> want;
        bool warns;
    } cases[] = {
        {{"6", "2", "8", "3", "1", "12", "25"}, {6, 2, 8, 3, 1, 12, 25}, false},
        {{"6", "2", "8", "3", "1", "12", ""}, {6, 2, 8, 3, 1, 12, 20}, false},
        {{"6", "2", "8", "3", "", "12", "25"}, {6, 2, 8, 3, 0, 12, 25}, false},
        {{"", "2", "8", "3", "1", "12", "25"}, {0, 2, 8, 3, 1, 12, 25}, true},
        {{"6", "2", "8", "3", "1", "0", "25"}, {6, 2, 8, 3, 1, 0, 25}, true},
    };
    for (const auto& k : cases) {
        backend->screens.clear();
        // The beep count keeps growing over the cases, so only a rise during this read tells
        // whether it warned; the screens are simply cleared.
        const int beeps = backend->beeps();
        Read({HiliteLine(k.fields)});
        std::array<int32_t, 7> got = {c.HiliteHits,    c.HiliteHomeRuns,   c.HiliteRBIs,  c.HiliteSteals,
                                      c.HiliteFewHits, c.HiliteStrikeouts, c.HiliteStreak};
        EXPECT_EQ(got, k.want) << HiliteLine(k.fields);
        EXPECT_EQ(backend->beeps() > beeps, k.warns);
        EXPECT_EQ(backend->Saw("Warning: Problem with HILITE line of BASEBALL.CFG!"), k.warns);
    }
}

TEST_F(ConfigurationTest, UnknownLinesChangeNothing) {
    Read({});
    // The default editor is taken from a read without lines, so the test does not depend on which
    // command that is.
    const std::string editor = ConfigSettings.EditorPath;
    // Near misses rather than mere noise: a key behind a semicolon, a key after leading blanks,
    // and one with a blank where the hyphen belongs. None may be taken for the real key.
    Read({"; EDITOR=vim", "FOO=1", "1927A   garbage", "DEF", "\x01\xff\x80", "   EDITOR=vim", "HOME FIELD"});
    EXPECT_EQ(ConfigSettings.EditorPath, editor);
    EXPECT_EQ(ConfigSettings.HomeFieldFactor, 3);
    EXPECT_EQ(ScreenLayout.ConsoleRows, 44);
}

TEST_F(ConfigurationTest, DefaultsOnEveryReadExceptKeptTargets) {
    ScratchDir dir;
    dir.Write("BASEBALL.CFG",
              "M-MODE-DELAY=5\r\nDATA-PATH=teams\r\nAUX=tool\r\nSTAT-TEAM-LIMIT=9\r\nFIREWORKS=N\r\nRETRO-MODE\r\n");
    ReadConfiguration();
    EXPECT_EQ(ConfigSettings.ManualDelay, 5);
    EXPECT_FALSE(ConfigSettings.Fireworks);
    EXPECT_TRUE(ScreenLayout.RetroMode);
    EXPECT_EQ(ConfigSettings.DataPath, "teams\\");

    // The second file names none of the first one's keys. Delay, fireworks and retro mode must
    // therefore fall back to their defaults, while the data path, the auxiliary program and the
    // team limit keep what the first file gave them.
    dir.Write("BASEBALL.CFG", "CONSOLE-ROWS=35\nTEXT-MODE\n");
    // A known size is set before the second read, since the first file's RETRO-MODE may have
    // changed it. If the size keys were obeyed now, the rows would come out as 25 or 35 instead of
    // 44.
    ScreenLayout.ConsoleRows = 44;
    ScreenLayout.ConsoleCols = 102;
    ScreenLayout.ModeLetter = "P";  // a re-read from the main menu
    ReadConfiguration();
    EXPECT_EQ(ConfigSettings.ManualDelay, 3);
    EXPECT_TRUE(ConfigSettings.Fireworks);
    EXPECT_FALSE(ScreenLayout.RetroMode);
    EXPECT_EQ(ConfigSettings.DataPath, "teams\\");
    EXPECT_EQ(ConfigSettings.AuxProgram, "tool ");
    EXPECT_EQ(ConfigSettings.StatTeamLimit, 9);
    EXPECT_EQ(ScreenLayout.ConsoleRows, 44);  // the size keys wait for the next start
    EXPECT_EQ(ScreenLayout.ConsoleCols, 102);
}

TEST_F(ConfigurationTest, LineEndingsAndBadFiles) {
    ScratchDir dir;
    // One file mixes a lone CR, a lone LF, CRLF, an empty line and a last line without an ending.
    // Every key carries a value other than its default, so a missed line break shows as a setting
    // left unchanged.
    dir.Write("baseball.cfg", "M-MODE-DELAY=5\rFIREWORKS=N\nDISPLAY-FATIGUE=N\r\n\r\nPARK-EFFECTS=N");
    ReadConfiguration();  // found whatever the case of its name
    EXPECT_EQ(ConfigSettings.ManualDelay, 5);
    EXPECT_FALSE(ConfigSettings.Fireworks);
    EXPECT_FALSE(ConfigSettings.FatigueDisplay);
    EXPECT_FALSE(ConfigSettings.ParkEffects);

    // Empty, missing, a folder of that name, binary junk: the defaults, no stop.
    static const char kJunk[] = "\0\xff\xfe\x01\x02M-MODE\0-DELAY=9\n\x1a\x1a";
    // The length is given because the junk begins with a null byte: built from the pointer alone,
    // the string would be empty and repeat the other case. The array's own closing null is left
    // out.
    const std::string junk(kJunk, sizeof kJunk - 1);
    for (const std::string& content : {std::string(), junk}) {
        dir.Write("baseball.cfg", content);
        // The first read left the delay at 5 and fireworks off, so a read that gave up before
        // setting the defaults would fail here.
        ReadConfiguration();
        EXPECT_EQ(ConfigSettings.ManualDelay, 3);
        EXPECT_TRUE(ConfigSettings.Fireworks);
    }
    // Removing the file gives the missing-file case and also frees the name for the folder created
    // below, which would clash with it where file names ignore case.
    std::filesystem::remove(dir.File("baseball.cfg"));
    ReadConfiguration();
    EXPECT_EQ(ConfigSettings.ManualDelay, 3);
    std::filesystem::create_directory(dir.File("BASEBALL.CFG"));
    ReadConfiguration();
    EXPECT_EQ(ConfigSettings.ManualDelay, 3);
    EXPECT_TRUE(backend->screens.empty());
}

TEST_F(ConfigurationTest, GlyphsAndRunValues) {
    ScratchDir dir;
    // All of these start at the opposite of what is expected below, so the checks prove that the
    // read itself resets them.
    ScheduleRun.GamesPlayed = 12;
    ScheduleRun.ScheduleRunning = true;
    ScheduleRun.SeriesRunning = true;
    ScreenLayout.StrategyVisible = false;
    ScreenLayout.GameScreenOn = false;
    dir.Write("BASEBALL.CFG", "ALTERNATE-FONT=Y\n");
    ReadConfiguration();
    EXPECT_EQ(ConfigSettings.GlyphLeft, "<");
    EXPECT_EQ(ConfigSettings.GlyphArrowDown, "d");
    EXPECT_EQ(ConfigSettings.GlyphLeftRight, "<|>");
    EXPECT_EQ(ConfigSettings.GlyphEnter, " <\xc4\xd9");
    EXPECT_EQ(ScheduleRun.GamesPlayed, 0);
    EXPECT_FALSE(ScheduleRun.ScheduleRunning);
    EXPECT_FALSE(ScheduleRun.SeriesRunning);
    EXPECT_TRUE(ScreenLayout.StrategyVisible);
    EXPECT_TRUE(ScreenLayout.GameScreenOn);

    // Switching back within one test shows that the glyphs are chosen anew on each read and the
    // plain characters do not linger.
    dir.Write("BASEBALL.CFG", "ALTERNATE-FONT=N\n");
    ReadConfiguration();
    EXPECT_EQ(ConfigSettings.GlyphLeft, "\x11");
    EXPECT_EQ(ConfigSettings.GlyphArrowDown, "\x19");
    EXPECT_EQ(ConfigSettings.GlyphLeftRight, "\x1b\x12\x1a");
    EXPECT_EQ(ConfigSettings.GlyphEnter, " \x11\xc4\xd9");
}

TEST_F(ConfigurationTest, ShippedFileGivesTheDefaults) {
    // Every setting in the shipped file is written at its default.
    const std::string shipped = std::string(BASEBALL_SOURCE_DIR) + "/data/BASEBALL.CFG";
    ReadConfigurationFile(shipped);
    // A copy, not a reference: the next read overwrites the global record, and the comparison
    // would then set it against itself. The sizes are saved for the same reason.
    ConfigSettingsRecord read = ConfigSettings;
    const int32_t rows = ScreenLayout.ConsoleRows, cols = ScreenLayout.ConsoleCols;
    // A file that cannot be found leaves the pure defaults, which serve as the yardstick, so most
    // expected values need not be repeated here.
    ReadConfigurationFile("no such file");
    const ConfigSettingsRecord& d = ConfigSettings;
    EXPECT_EQ(read.EditorPath, d.EditorPath);
    EXPECT_EQ(read.WordPadPath, d.WordPadPath);
    EXPECT_EQ(read.SoundOption, d.SoundOption);
    EXPECT_EQ(read.ManualDelay, d.ManualDelay);
    EXPECT_EQ(read.Fireworks, d.Fireworks);
    EXPECT_EQ(read.FatigueDisplay, d.FatigueDisplay);
    EXPECT_EQ(read.StatTeamLimit, d.StatTeamLimit);
    EXPECT_EQ(read.ScheduledInnings, d.ScheduledInnings);
    EXPECT_EQ(read.ColorScheme, d.ColorScheme);
    EXPECT_EQ(read.RefreshStandingsEvery, d.RefreshStandingsEvery);
    EXPECT_EQ(read.ParkEffects, d.ParkEffects);
    EXPECT_EQ(read.AlternateFont, d.AlternateFont);
    EXPECT_EQ(read.DeadballAdj, d.DeadballAdj);
    EXPECT_EQ(read.HomeFieldFactor, d.HomeFieldFactor);
    EXPECT_EQ(read.OutOfPositionMessages, d.OutOfPositionMessages);
    for (bool f : {read.ProtectSch, read.ForceLineup, read.StrictCloserRule, read.DaysOffRule, read.WarmupRule,
                   read.BatterOveruse, read.AutoCoach, read.AutoDefense, read.NoDoubleSwitch, read.StartersMayRelieve})
        EXPECT_FALSE(f);
    EXPECT_EQ(read.HiliteHits, 5);
    EXPECT_EQ(read.HiliteStrikeouts, 14);
    EXPECT_EQ(read.HiliteStreak, 20);
    EXPECT_EQ(rows, 44);
    EXPECT_EQ(cols, 102);
    EXPECT_TRUE(backend->screens.empty());  // no HILITE warning
}
