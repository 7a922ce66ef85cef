/*
 * Fills the shared settings and the console size from a text file of keys, one to a line.
 * ReadConfigurationFile sets the defaults, passes each line to ApplyConfigurationLine, repairs
 * unusable values, picks the glyphs and then runs the resets. A line goes to the first rule in
 * kKeys whose key it begins with, or else to the league-average parser. The order matters: the
 * repairs must see what the lines have set, and the glyphs depend on the font flag a line may
 * change.
 */
#include "main/configuration.h"

#include <array>
#include <optional>
#include <vector>

#include "main/league_average_lines.h"
#include "main/startup.h"
#include "platform/files.h"
#include "platform/process.h"
#include "screen/boxes.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_reset.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr int32_t kDefaultInnings = 9;
constexpr int32_t kDefaultRefreshStandings = 20;
constexpr int32_t kDefaultHiliteStreak = 20;
constexpr int32_t kMaxConsoleCols = 999;

// A line as written and upper-cased; columns count from 1. Keys are matched on
// the upper-cased text, but commands and paths keep the case the user wrote.
struct CfgLine {
    std::string raw, up;
    // One character by its column: for "M-MODE-DELAY=3" the key fills columns 1 to 13, so Col(14)
    // is "3". A new rule has to count its value column in the same way.
    std::string Col(int n) const { return Mid(up, n, 1); }
    std::string From(int n) const { return Mid(up, n); }
    std::string RawFrom(int n) const { return Mid(raw, n); }
};

// The decimal value of a text, rounded; nothing when it does not fit a whole
// number, so that an absurd value leaves the setting as it was.
std::optional<int32_t> Number(std::string_view text) {
    try {
        return ValInt(text);
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

void SetNumber(int32_t& target, std::string_view text) {
    if (auto n = Number(text)) target = *n;
}

// A flag is on unless its value column holds "N", so a bare key sets it.
bool FlagOn(const CfgLine& l, int col) { return l.Col(col) != "N"; }

std::string WithTrailingBackslash(std::string path) {
    // An empty path stays empty, as a lone backslash would name a root folder instead of no
    // folder. "C:\BB" becomes "C:\BB\".
    if (!path.empty() && path.back() != '\\') path += '\\';
    return path;
}

// A command with the blank the callers expect before a file name; an empty
// value keeps the default, as a blank command could start nothing.
void SetCommand(std::string& target, const std::string& value) {
    // Trailing blanks are cut before one is added, so "edit   " and "edit" both give "edit ".
    std::string v = RTrim(value);
    if (!Trim(v).empty()) target = v + " ";
}

// Reads seven fields at fixed places, each six columns wide and seven apart: 11, 18, 25, 32, 39,
// 46 and 53. The order of the targets array is the order of the fields on the line, so the two
// have to change together.
void ApplyHilite(const CfgLine& l) {
    ConfigSettingsRecord& c = ConfigSettings;
    std::array<int32_t*, 7> targets = {&c.HiliteHits,    &c.HiliteHomeRuns,   &c.HiliteRBIs,  &c.HiliteSteals,
                                       &c.HiliteFewHits, &c.HiliteStrikeouts, &c.HiliteStreak};
    // A number that does not fit becomes 0 here, where SetNumber would keep the old value; the
    // check below can then report it.
    for (size_t i = 0; i < targets.size(); ++i)
        *targets[i] = Number(Mid(l.up, 11 + 7 * static_cast<int>(i), 6)).value_or(0);
    // Comes before the warning test, which leaves the streak out because it can no longer be 0.
    if (c.HiliteStreak == 0) c.HiliteStreak = kDefaultHiliteStreak;
    // HiliteFewHits is not tested, so a 0 there passes without a warning. The other zeros stay as
    // read; the warning does not stop the rest of the file.
    if (c.HiliteHits == 0 || c.HiliteHomeRuns == 0 || c.HiliteRBIs == 0 || c.HiliteSteals == 0 ||
        c.HiliteStrikeouts == 0) {
        // The window is set up first, so that the warning has a place to appear.
        SetUpConsoleWindow();
        Beep();
        MessageBox("Warning: Problem with HILITE line of BASEBALL.CFG!");
    }
}

struct KeyRule {
    std::string_view key;
    bool startOnly;  // a console-size key: skipped on a re-read from the main menu
    // A plain function pointer, so the lambdas in the table cannot capture anything; they reach
    // the settings through C() and S().
    void (*apply)(const CfgLine&);
};

ConfigSettingsRecord& C() { return ConfigSettings; }
ScreenLayoutRecord& S() { return ScreenLayout; }

// The keys in matching order: the first key the line begins with takes it.
const std::array<KeyRule, 36> kKeys = {{
    {"EDITOR=", false, [](const CfgLine& l) { SetCommand(C().EditorPath, l.RawFrom(8)); }},
    {"M-MODE-SOUND=", false, [](const CfgLine& l) { C().SoundOption = l.Col(14); }},
    {"M-MODE-DELAY=", false, [](const CfgLine& l) { SetNumber(C().ManualDelay, Mid(l.up, 14, 1)); }},
    {"CONSOLE-ROWS=", true, [](const CfgLine& l) { SetNumber(S().ConsoleRows, Mid(l.up, 14, 2)); }},
    {"CONSOLE-COLS=", true, [](const CfgLine& l) { SetNumber(S().ConsoleCols, l.From(14)); }},
    {"TEXT-MODE", true,
     [](const CfgLine& l) {
         // The key has no "=" in the table, so the bare word counts too: "TEXT-MODE" sets 25 x 80
         // and "TEXT-MODE=N" changes nothing. A console-size line further down the file still
         // overrides these numbers.
         if (l.Col(11) == "N") return;
         S().ConsoleRows = 25;
         S().ConsoleCols = 80;
     }},
    {"RETRO-MODE", true,
     [](const CfgLine& l) {
         if (l.Col(12) == "N") return;
         S().ConsoleRows = 25;
         S().ConsoleCols = 80;
         S().RetroMode = true;
     }},
    {"WORDPAD=", false, [](const CfgLine& l) { SetCommand(C().WordPadPath, l.RawFrom(9)); }},
    {"FIREWORKS=", false, [](const CfgLine& l) { C().Fireworks = l.Col(11) == "Y"; }},
    {"DISPLAY-FATIGUE=", false, [](const CfgLine& l) { C().FatigueDisplay = l.Col(17) == "Y"; }},
    {"FIELD-PHOTO=", false, [](const CfgLine& l) { C().FieldPhoto = RTrim(l.RawFrom(13)); }},
    {"AUX=", false, [](const CfgLine& l) { C().AuxProgram = RTrim(l.RawFrom(5)) + " "; }},
    {"HOME-RUN-WAV=", false, [](const CfgLine& l) { C().HomeRunWav = l.RawFrom(14); }},
    {"STAT-TEAM-LIMIT=", false, [](const CfgLine& l) { SetNumber(C().StatTeamLimit, l.From(17)); }},
    {"DATA-PATH=", false, [](const CfgLine& l) { C().DataPath = WithTrailingBackslash(RTrim(l.RawFrom(11))); }},
    {"WRITE-PATH=", false, [](const CfgLine& l) { C().WritePath = WithTrailingBackslash(RTrim(l.RawFrom(12))); }},
    {"OVERRIDE-LOGO-DIR=", false, [](const CfgLine& l) { C().LogoDir = RTrim(l.RawFrom(19)); }},
    {"REGULATION-INNINGS=", false, [](const CfgLine& l) { SetNumber(C().ScheduledInnings, l.From(20)); }},
    {"COLOR-SCHEME=", false, [](const CfgLine& l) { SetNumber(C().ColorScheme, Mid(l.up, 14, 1)); }},
    {"REFRESH-STANDINGS=", false, [](const CfgLine& l) { SetNumber(C().RefreshStandingsEvery, l.From(19)); }},
    {"PARK-EFFECTS=", false, [](const CfgLine& l) { C().ParkEffects = l.Col(14) == "Y"; }},
    {"ALTERNATE-FONT=", false, [](const CfgLine& l) { C().AlternateFont = FlagOn(l, 16); }},
    {"DEADBALL-ADJ=", false, [](const CfgLine& l) { C().DeadballAdj = l.Col(14) == "Y"; }},
    {"PROTECT-SCH", false, [](const CfgLine& l) { C().ProtectSch = FlagOn(l, 13); }},
    {"FORCE-LINEUP", false, [](const CfgLine& l) { C().ForceLineup = FlagOn(l, 14); }},
    {"STRICT-CLOSER-RULE", false, [](const CfgLine& l) { C().StrictCloserRule = FlagOn(l, 20); }},
    {"DAYS-OFF-RULE", false, [](const CfgLine& l) { C().DaysOffRule = FlagOn(l, 15); }},
    {"WARMUP-RULE", false, [](const CfgLine& l) { C().WarmupRule = FlagOn(l, 13); }},
    {"BATTER-OVERUSE", false, [](const CfgLine& l) { C().BatterOveruse = FlagOn(l, 16); }},
    {"HOME-FIELD-FACTOR", false,
     [](const CfgLine& l) {
         // The value may be a letter or a number: "Y" stands for 3, "N" for 0, and
         // "HOME-FIELD-FACTOR=5" gives 5.
         if (l.Col(19) == "Y")
             C().HomeFieldFactor = 3;
         else if (l.Col(19) == "N")
             C().HomeFieldFactor = 0;
         else
             SetNumber(C().HomeFieldFactor, l.From(19));
     }},
    {"AUTOCOACH", false, [](const CfgLine& l) { C().AutoCoach = FlagOn(l, 11); }},
    {"AUTODEFENSE", false, [](const CfgLine& l) { C().AutoDefense = FlagOn(l, 13); }},
    // On by default: only "N" turns the messages off.
    {"OUT-OF-POSITION-MSG", false, [](const CfgLine& l) { C().OutOfPositionMessages = FlagOn(l, 21); }},
    {"NO-DOUBLE-SWITCH", false, [](const CfgLine& l) { C().NoDoubleSwitch = FlagOn(l, 18); }},
    {"STARTERS-MAY-RELIEVE", false, [](const CfgLine& l) { C().StartersMayRelieve = FlagOn(l, 22); }},
    {"HILITE", false, ApplyHilite},
}};

}  // namespace

void SetConfigurationDefaults() {
    ConfigSettingsRecord& c = ConfigSettings;
    // Set only by the file: a key removed from it keeps the value it had.
    ConfigSettingsRecord kept = c;
    // Replaces the whole record, so a newly added field returns to its default on each read unless
    // it is also copied back from kept below.
    c = ConfigSettingsRecord{};
    c.AuxProgram = kept.AuxProgram;
    c.HomeRunWav = kept.HomeRunWav;
    c.StatTeamLimit = kept.StatTeamLimit;
    c.DataPath = kept.DataPath;
    c.WritePath = kept.WritePath;
    // Both commands depend on the system, so they are asked for here; an EDITOR= or WORDPAD= line
    // read later replaces them.
    c.EditorPath = DefaultEditorCommand();
    c.WordPadPath = DefaultOpenerCommand();
    ScreenLayout.RetroMode = false;
}

void ApplyConfigurationLine(std::string_view text) {
    if (text.empty()) return;
    CfgLine line{std::string(text), UCase(text)};
    for (const KeyRule& rule : kKeys) {
        // The key must start in the first column: a line with a blank before "EDITOR=" matches no
        // rule and ends up with the league-average parser. A line shorter than the key simply
        // compares unequal.
        if (line.up.compare(0, rule.key.size(), rule.key) != 0) continue;
        // Returns instead of going on, so that a skipped size key is not offered to the
        // league-average parser. SetConfigurationDefaults does not touch the rows and columns, so
        // they keep their present values.
        if (rule.startOnly && ScreenLayout.ModeLetter == "P") return;
        rule.apply(line);
        // One rule for each line. When a key is repeated in the file, a later usable value
        // overwrites the earlier one.
        return;
    }
    ParseLeagueAverageLine(line.up);
}

void ApplyConfigurationFallbacks() {
    ConfigSettingsRecord& c = ConfigSettings;
    // Catches a zero or negative entry: "REGULATION-INNINGS=0" is played as 9 innings.
    if (c.ScheduledInnings < 1) c.ScheduledInnings = kDefaultInnings;
    if (c.RefreshStandingsEvery <= 0) c.RefreshStandingsEvery = kDefaultRefreshStandings;
    // The screens are laid out for at least 25 x 80; a width beyond any
    // screen is a typing error, not a wish.
    ScreenLayoutRecord& s = ScreenLayout;
    // No upper limit is needed for the key's own value: CONSOLE-ROWS= reads two columns, so 99 is
    // the most it can give.
    if (s.ConsoleRows < 25) s.ConsoleRows = StartupTables.DefaultConsoleRows;
    // Both ends count as valid: 80 and 999 stand, while 79 and 1000 go back to the default width.
    if (s.ConsoleCols < 80 || s.ConsoleCols > kMaxConsoleCols) s.ConsoleCols = StartupTables.DefaultConsoleCols;
}

// Both branches set the same ten glyphs, and each glyph has the same length in either set: three
// characters for GlyphLeftRight, four for GlyphEnter. Keep the lengths equal when changing one, so
// that text laid out around them does not shift. Has to run after each read, because the defaults
// replace the record that holds the glyphs.
void ChooseGlyphs() {
    ConfigSettingsRecord& c = ConfigSettings;
    if (!c.AlternateFont) {
        c.GlyphLeft = Chr(17);
        c.GlyphRight = Chr(16);
        c.GlyphUp = Chr(30);
        c.GlyphDown = Chr(31);
        c.GlyphArrowUp = Chr(24);
        c.GlyphArrowDown = Chr(25);
        c.GlyphArrowLeft = Chr(27);
        c.GlyphArrowRight = Chr(26);
        c.GlyphLeftRight = Chr(27) + Chr(18) + Chr(26);
        c.GlyphEnter = " " + Chr(17) + Chr(196) + Chr(217);
    } else {
        c.GlyphLeft = "<";
        c.GlyphRight = ">";
        c.GlyphUp = "^";
        c.GlyphDown = "v";
        c.GlyphArrowUp = "u";
        c.GlyphArrowDown = "d";
        c.GlyphArrowLeft = "<";
        c.GlyphArrowRight = ">";
        c.GlyphLeftRight = "<|>";
        c.GlyphEnter = " <" + Chr(196) + Chr(217);
    }
}

void ReadConfigurationFile(const std::string& path) {
    SetConfigurationDefaults();
    // A missing file is no error: the defaults stand.
    if (plat::FileExists(path)) {
        std::vector<std::string> lines;
        // The lines are collected before the first is applied, so a read that fails leaves the
        // defaults whole and not half overwritten.
        if (plat::ReadTextLines(path, lines)) {
            // Called once, ahead of the loop, since any line without a known key may go to the
            // league-average parser.
            BeginLeagueAverageLines();
            for (const std::string& line : lines) ApplyConfigurationLine(line);
        } else {
            SetUpConsoleWindow();
            MessageBox("BASEBALL.CFG could not be read; the default settings are used.");
        }
    }
    // From here on the steps also run when the file is missing or unreadable; the glyphs, for one,
    // are set nowhere else in this reader.
    ApplyConfigurationFallbacks();
    ChooseGlyphs();
    ResetForConfigurationRead();
    // Set after the reset, so the reset cannot undo these two. StartTwoTeams may still switch
    // GameScreenOn off for a computer-managed run without delay or pauses.
    ScreenLayout.StrategyVisible = true;
    ScreenLayout.GameScreenOn = true;
}

void ReadConfiguration() { ReadConfigurationFile("BASEBALL.CFG"); }

std::string DefaultEditorCommand() {
    std::string editor = Trim(plat::DefaultEditor());
    // A setting of nothing but blanks counts as none and gives "vi "; a setting of "nano" gives
    // "nano ".
    return (editor.empty() ? std::string("vi") : editor) + " ";
}

std::string DefaultOpenerCommand() {
    std::string opener = Trim(plat::DefaultOpener());
    return (opener.empty() ? std::string("xdg-open") : opener) + " ";
}

}  // namespace bb
