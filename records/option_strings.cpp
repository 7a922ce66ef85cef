/*
 * Cuts an option text into tokens and turns them into settings spread over RunOptions,
 * ConfigSettings, ScheduleRun and ScreenLayout. SplitOptions leaves the tokens in the shared
 * OptionTokens; ParseOptions looks each one up in the kKeys table, whose entry either writes a
 * setting or parks the value in a ParseContext, and then brings the raw values into their final
 * form. That second half works on whatever the records hold, so it also runs over values set by
 * earlier calls and must give the same result when repeated. Refused and dropped tokens are
 * collected on the way and shown at the end.
 */
#include "records/option_strings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "records/human_teams.h"
#include "screen/boxes.h"
#include "screen/layout.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// What one ParseOptions call works with: its source, the four values local
// to the call, and the tokens it refused.
struct ParseContext {
    OptionSource source = OptionSource::CommandLine;
    std::string token;  // the token being applied, upper-cased
    // Parked until the tokens are through, so the last of several wins. Empty means that nothing
    // was asked for, and the setting then stays as it is.
    std::string colour, cols, rows, homeField;
    std::vector<std::string> fromFile;   // refused because of the source
    std::vector<std::string> statsOpen;  // refused because the statistics files are open
};

using Apply = void (*)(ParseContext&, const std::string&);

// Bare needs the whole token to be equal, so "/DH" does not take "/DHX", while Prefix takes
// "/DEBUG1" as it takes "/DEBUG". A key that works both with and without a value has a Colon and a
// Bare entry.
enum class Form : uint8_t {
    Colon,  // the token begins with the key; the value is the rest
    Bare,   // the token is the key; the value is the fixed one
    Prefix  // the token begins with the key; the value is the fixed one
};

// Flags of a key.
constexpr uint8_t kCommandLineOnly = 1;  // names a folder or an output file
constexpr uint8_t kKeepCase = 2;         // the value keeps the case typed
constexpr uint8_t kTeamName = 4;         // the value names a team file

struct OptionKey {
    std::string_view key;
    Form form;
    std::string_view fixed;
    Apply apply;
    uint8_t flags = 0;
};

// The part of a name before its first ".".
std::string BeforeDot(std::string_view s) {
    // InStr counts from 1 and gives 0 when there is no dot: in "REDS.DAT" the dot is at 5, so 4
    // characters are kept.
    const int dot = InStr(s, ".");
    return dot > 0 ? Left(s, dot - 1) : std::string(s);
}

// A folder ends in "\" when it is set.
std::string FolderWithSeparator(std::string_view s) {
    // An empty folder stays empty, because a lone "\" would turn the current folder into the root
    // of the drive. A folder that already ends in "\" is unchanged, so each parse can pass its
    // result through again.
    std::string f(s);
    if (!f.empty() && f.back() != '\\') f += '\\';
    return f;
}

std::string StatBaseName(std::string_view s) { return InStr(s, ".") > 0 ? BeforeDot(s) : RTrim(s); }

void SetStatFile(ParseContext& c, const std::string& v) {
    RunOptionsRecord& o = RunOptions;
    // The open file may be named again: with "SEASON" open, "/ST:SEASON.X" passes and "/ST:OTHER"
    // is refused. The comparison relies on StatFile having been cut to its base name at the end of
    // the earlier parse.
    if (o.StatFilesInUse && StatBaseName(v) != o.StatFile) {
        c.statsOpen.push_back(c.token);
        return;
    }
    o.StatFile = v;
}

void SetWritePath(ParseContext& c, const std::string& v) {
    // WritePath ends in "\" after a parse, so the typed folder gets one too before comparing;
    // "C:\OUT" is then the same folder as "C:\OUT\". Letter case counts.
    if (RunOptions.StatFilesInUse && FolderWithSeparator(v) != ConfigSettings.WritePath) {
        c.statsOpen.push_back(c.token);
        return;
    }
    ConfigSettings.WritePath = v;
}

// A lambda without captures converts to the plain function pointer Apply, which works here because
// the fields are reached through global records. Keys that need a number, a check or the
// ParseContext get a function of their own.
#define BB_SET(field) [](ParseContext&, const std::string& v) { field = v; }

// No token fits two entries: a colon key must match up to its colon, so "/C:" does not catch
// "/CC:80", and the two Prefix keys begin no other key. The order of the entries is therefore
// free. A new key has to keep this, since ParseOptions goes on through the table after a match.
const std::array kKeys = {
    OptionKey{"/P:", Form::Colon, "", BB_SET(ConfigSettings.DataPath), kCommandLineOnly | kKeepCase},
    OptionKey{"/PW:", Form::Colon, "", SetWritePath, kCommandLineOnly | kKeepCase},
    OptionKey{"/V:", Form::Colon, "", BB_SET(RunOptions.VisitorTeamFile), kTeamName},
    OptionKey{"/H:", Form::Colon, "", BB_SET(RunOptions.HomeTeamFile), kTeamName},
    OptionKey{"/N:", Form::Colon, "", [](ParseContext&, const std::string& v) { ScheduleRun.GamesInEntry = ValInt(v); }},
    OptionKey{"/SCH:", Form::Colon, "", BB_SET(RunOptions.ScheduleFile), kCommandLineOnly},
    OptionKey{"/SER:", Form::Colon, "", BB_SET(RunOptions.SeriesFile), kCommandLineOnly},
    OptionKey{"/ST:", Form::Colon, "", SetStatFile, kCommandLineOnly},
    OptionKey{"/STB:", Form::Colon, "", BB_SET(ConfigSettings.StarBoxFile), kCommandLineOnly},
    OptionKey{"/BX:", Form::Colon, "", BB_SET(RunOptions.BoxScoreFile), kCommandLineOnly},
    OptionKey{"/SC:", Form::Colon, "", BB_SET(RunOptions.ScoreCardFile), kCommandLineOnly},
    OptionKey{"/LS:", Form::Colon, "", BB_SET(RunOptions.LineScoreFile), kCommandLineOnly},
    OptionKey{"/SP:", Form::Colon, "", BB_SET(RunOptions.RotationMethod)},
    OptionKey{"/VP:", Form::Colon, "", BB_SET(RunOptions.VisitorRotationMethod)},
    OptionKey{"/HP:", Form::Colon, "", BB_SET(RunOptions.HomeRotationMethod)},
    OptionKey{"/AUL:", Form::Colon, "", BB_SET(RunOptions.AutoLineupAll)},
    OptionKey{"/AL:", Form::Colon, "", BB_SET(RunOptions.AutoLineupAll)},
    OptionKey{"/AUL", Form::Bare, "Y", BB_SET(RunOptions.AutoLineupAll)},
    OptionKey{"/AL", Form::Bare, "Y", BB_SET(RunOptions.AutoLineupAll)},
    OptionKey{"/VAL:", Form::Colon, "", BB_SET(RunOptions.VisitorAutoLineup)},
    OptionKey{"/VAL", Form::Bare, "Y", BB_SET(RunOptions.VisitorAutoLineup)},
    OptionKey{"/HAL:", Form::Colon, "", BB_SET(RunOptions.HomeAutoLineup)},
    OptionKey{"/HAL", Form::Bare, "Y", BB_SET(RunOptions.HomeAutoLineup)},
    OptionKey{"/ABO:", Form::Colon, "", BB_SET(RunOptions.AutoOrderAll)},
    OptionKey{"/ABO", Form::Bare, "Y", BB_SET(RunOptions.AutoOrderAll)},
    OptionKey{"/VBO:", Form::Colon, "", BB_SET(RunOptions.VisitorOrderOption)},
    OptionKey{"/VBO", Form::Bare, "Y", BB_SET(RunOptions.VisitorOrderOption)},
    OptionKey{"/HBO:", Form::Colon, "", BB_SET(RunOptions.HomeOrderOption)},
    OptionKey{"/HBO", Form::Bare, "Y", BB_SET(RunOptions.HomeOrderOption)},
    OptionKey{"/FOC:", Form::Colon, "", BB_SET(RunOptions.PerformanceFocusing)},
    OptionKey{"/FOC", Form::Bare, "Y", BB_SET(RunOptions.PerformanceFocusing)},
    OptionKey{"/SPT:", Form::Colon, "", BB_SET(RunOptions.SpotStarters)},
    OptionKey{"/SPT", Form::Bare, "Y", BB_SET(RunOptions.SpotStarters)},
    OptionKey{"/VSPT:", Form::Colon, "", BB_SET(RunOptions.VisitorSpotStarters)},
    OptionKey{"/VSPT", Form::Bare, "Y", BB_SET(RunOptions.VisitorSpotStarters)},
    OptionKey{"/HSPT:", Form::Colon, "", BB_SET(RunOptions.HomeSpotStarters)},
    OptionKey{"/HSPT", Form::Bare, "Y", BB_SET(RunOptions.HomeSpotStarters)},
    OptionKey{"/VAM:", Form::Colon, "", BB_SET(RunOptions.VisitorAutoManage)},
    OptionKey{"/VAM", Form::Bare, "Y", BB_SET(RunOptions.VisitorAutoManage)},
    OptionKey{"/HAM:", Form::Colon, "", BB_SET(RunOptions.HomeAutoManage)},
    OptionKey{"/HAM", Form::Bare, "Y", BB_SET(RunOptions.HomeAutoManage)},
    OptionKey{"/VM:", Form::Colon, "", BB_SET(RunOptions.VisitorManual)},
    OptionKey{"/HM:", Form::Colon, "", BB_SET(RunOptions.HomeManual)},
    OptionKey{"/DH:", Form::Colon, "", BB_SET(RunOptions.DHOption)},
    OptionKey{"/DH", Form::Bare, "H", BB_SET(RunOptions.DHOption)},
    OptionKey{"/AUR:", Form::Colon, "", BB_SET(RunOptions.AutoRunnerOption)},
    OptionKey{"/AUR", Form::Bare, "H", BB_SET(RunOptions.AutoRunnerOption)},
    OptionKey{"/DEL:", Form::Colon, "",
              [](ParseContext&, const std::string& v) {
                  ConfigSettings.ManualDelay = ValInt(v);
                  // Tells "/DEL:0" apart from no "/DEL:" at all, which the number alone could not.
                  RunOptions.DelayGiven = true;
              }},
    OptionKey{"/C:", Form::Colon, "", [](ParseContext& c, const std::string& v) { c.colour = v; }},
    OptionKey{"/C", Form::Bare, "Y", [](ParseContext& c, const std::string& v) { c.colour = v; }},
    OptionKey{"/S:", Form::Colon, "", BB_SET(ConfigSettings.SoundOption)},
    OptionKey{"/S", Form::Bare, "Y", BB_SET(ConfigSettings.SoundOption)},
    OptionKey{"/PG:", Form::Colon, "", BB_SET(RunOptions.PauseGameOption)},
    OptionKey{"/PG", Form::Bare, "Y", BB_SET(RunOptions.PauseGameOption)},
    OptionKey{"/PD:", Form::Colon, "", BB_SET(RunOptions.PauseDayOption)},
    OptionKey{"/PD", Form::Bare, "Y", BB_SET(RunOptions.PauseDayOption)},
    OptionKey{"/ERA:", Form::Colon, "", BB_SET(RunOptions.EraNormalization)},
    OptionKey{"/DEBUG", Form::Prefix, "Y", BB_SET(RunOptions.DebugReport)},
    OptionKey{"/NOOPT", Form::Prefix, "Y", BB_SET(RunOptions.NoOptions)},
    OptionKey{"/CC:", Form::Colon, "", [](ParseContext& c, const std::string& v) { c.cols = v; }},
    OptionKey{"/CR:", Form::Colon, "", [](ParseContext& c, const std::string& v) { c.rows = v; }},
    OptionKey{"/X:", Form::Colon, "", BB_SET(RunOptions.ExitWhenDone)},
    OptionKey{"/X", Form::Bare, "Y", BB_SET(RunOptions.ExitWhenDone)},
    OptionKey{"/T:", Form::Colon, "", [](ParseContext& c, const std::string& v) { c.homeField = v; }},
    OptionKey{"/T", Form::Bare, "Y", [](ParseContext& c, const std::string& v) { c.homeField = v; }},
};

#undef BB_SET

bool Matches(const OptionKey& k, const std::string& token, std::string& value) {
    switch (k.form) {
        case Form::Colon:
            if (!token.starts_with(k.key)) return false;
            // "/V:REDS" gives "REDS", and "/V:" alone gives an empty value, which is still applied
            // and so clears the setting.
            value = token.substr(k.key.size());
            return true;
        case Form::Bare:
            if (token != k.key) return false;
            value = std::string(k.fixed);
            return true;
        case Form::Prefix:
            if (!token.starts_with(k.key)) return false;
            value = std::string(k.fixed);
            return true;
    }
    return false;
}

// Tokens as few lines as fit inside the message box's frame.
void AppendTokenLines(std::string& text, const std::vector<std::string>& tokens) {
    constexpr size_t kLineWidth = 58;
    std::string line;
    for (const std::string& t : tokens) {
        // Each token costs its length plus two blanks: with tokens of 18 characters, two make 40
        // and a third would make 60, so it starts a new line. A token too long for a line gets one
        // of its own, uncut, since an empty line is never broken off.
        if (!line.empty() && line.size() + 2 + t.size() > kLineWidth) {
            text += "|" + line;
            line.clear();
        }
        line += "  " + t;
    }
    if (!line.empty()) text += "|" + line;
}

void ReportRefusedTokens(const ParseContext& c) {
    std::string text;
    if (!c.fromFile.empty()) {
        text +=
            "Ignored in this schedule or series file (folders and output|files can be named only on the "
            "command line):";
        AppendTokenLines(text, c.fromFile);
    }
    if (!c.statsOpen.empty()) {
        if (!text.empty()) text += "|";
        text += "Ignored while this run's statistics files are open:";
        AppendTokenLines(text, c.statsOpen);
    }
    if (RunOptions.TokensDropped > 0) {
        if (!text.empty()) text += "|";
        text += "Only the first" + Str(MaxOptionTokens) + " options are used;" + Str(RunOptions.TokensDropped) +
                " more were ignored.";
        // Cleared once told, so that a ParseOptions without a new SplitOptions does not tell it
        // again.
        RunOptions.TokensDropped = 0;
    }
    if (!text.empty()) MessageBox(text);
}

// "+" puts the team into the human-managed list, "-" takes it out. In a run
// without a terminal nobody could manage it, so "+" is refused there.
void ApplyManual(const std::string& manual, const std::string& teamFile, std::string_view key) {
    if (manual == "+") {
        if (plat::NonInteractiveRun()) {
            const std::string msg = std::string(key) + "+ ignored for " + teamFile +
                                    ": in a run without a terminal the computer manages every team.\n";
            std::fputs(msg.c_str(), stderr);
            std::fflush(stderr);
            return;
        }
        // RemoveTeamFromList takes out a single entry, so a team entered twice would still be in
        // the list after a "-".
        if (!TeamInList(teamFile)) AddTeamToList(teamFile);
    } else if (manual == "-") {
        RemoveTeamFromList(teamFile);
    }
}

// Only the exact single letter counts: "YES" is refused, and the batting order then stays as it
// was.
bool IsOrderLetter(const std::string& s) { return s == "Y" || s == "C" || s == "F"; }

}  // namespace

void SplitOptions(std::string_view text, int32_t& count) {
    count = 0;
    OptionTokens.Fill(Spaces(OptionTokenWidth));
    // Only the text just split may name a command file, so that a series
    // line or schedule game can never hand one to a later command-line parse.
    RunOptions.CommandFile.clear();
    RunOptions.TokensDropped = 0;
    if (text.empty()) return;

    std::vector<std::string> tokens;
    bool inToken = false;
    for (const char ch : text) {
        // A slash opens a token even inside another one, and text after a blank is skipped until
        // the next slash: "X /V:REDS Y /DH/S:N" gives "/V:REDS", "/DH" and "/S:N".
        if (ch == '/') {
            tokens.emplace_back("/");
            inToken = true;
        } else if (ch == ' ') {
            inToken = false;
        } else if (inToken) {
            tokens.back() += ch;
        }
    }

    // Taken from the whole token, before it is cut to OptionTokenWidth, so a long file name
    // survives. The token is also counted as token 1, but no key of ParseOptions fits it.
    if (tokens.size() == 1 && UCase(Left(tokens[0], 5)) == "/CMD:") RunOptions.CommandFile = UCase(Mid(tokens[0], 6));

    count = std::min(static_cast<int32_t>(tokens.size()), MaxOptionTokens);
    RunOptions.TokensDropped = static_cast<int32_t>(tokens.size()) - count;
    for (int32_t i = 1; i <= count; ++i) OptionTokens[i] = FixLen(tokens[static_cast<size_t>(i - 1)], OptionTokenWidth);
}

void ParseOptions(int32_t count, OptionSource source) {
    RunOptionsRecord& o = RunOptions;
    ConfigSettingsRecord& cfg = ConfigSettings;
    ParseContext c;
    c.source = source;

    // The manual signs are orders for one parse. Left standing, a "+" would be carried out again
    // by the next parse, on whatever team is then named.
    o.VisitorManual.clear();
    o.HomeManual.clear();
    ScheduleRun.GamesInEntry = 1;
    // Parses of schedule and series texts leave the flag alone, so a delay given on the command
    // line stays known while they are applied.
    if (source == OptionSource::CommandLine) o.DelayGiven = false;

    count = std::clamp(count, 0, MaxOptionTokens);
    for (int32_t i = 1; i <= count; ++i) {
        const std::string typed = RTrim(OptionTokens[i]);
        c.token = UCase(typed);
        OptionTokens[i] = FixLen(c.token, OptionTokenWidth);
        for (const OptionKey& k : kKeys) {
            std::string value;
            if (!Matches(k, c.token, value)) continue;
            if (k.flags & kKeepCase) {
                // UCase keeps the length, so the key's size also cuts the typed text: "/p:c:\Data"
                // gives "c:\Data" and is stored back as "/P:c:\Data".
                value = typed.substr(k.key.size());
                OptionTokens[i] = FixLen(c.token.substr(0, k.key.size()) + value, OptionTokenWidth);
            }
            if (source == OptionSource::ScheduleOrSeries &&
                ((k.flags & kCommandLineOnly) || ((k.flags & kTeamName) && !plat::IsPlainFileName(value)))) {
                c.fromFile.push_back(c.token);
                continue;
            }
            k.apply(c, value);
        }
    }

    // Home-field factor: "Y" the usual 3, "N" none, else the number.
    if (IsSet(c.homeField)) {
        if (c.homeField == "Y")
            cfg.HomeFieldFactor = 3;
        else if (c.homeField == "N")
            cfg.HomeFieldFactor = 0;
        else
            cfg.HomeFieldFactor = ValInt(c.homeField);
    }
    // Team files: base names of at most 8 characters.
    o.VisitorTeamFile = Left(BeforeDot(o.VisitorTeamFile), 8);
    o.HomeTeamFile = Left(BeforeDot(o.HomeTeamFile), 8);
    // Console size, when in range.
    if (!c.cols.empty()) {
        const int32_t n = ValInt(c.cols);
        // 1 to 199 columns are taken; anything else, such as 200, leaves the size as it is without
        // a message.
        if (n > 0 && n < 200) ScreenLayout.ConsoleCols = n;
    }
    if (!c.rows.empty()) {
        const int32_t n = ValInt(c.rows);
        if (n > 0 && n < 100) ScreenLayout.ConsoleRows = n;
    }
    // Names as given, without trailing blanks.
    o.VisitorManual = RTrim(o.VisitorManual);
    o.HomeManual = RTrim(o.HomeManual);
    o.EraNormalization = RTrim(o.EraNormalization);
    // The human-managed team list.
    ApplyManual(o.VisitorManual, o.VisitorTeamFile, "/VM:");
    // Comes after the team files were cut, so the list receives the short names. Without a "/H:"
    // in this text the sign applies to the home team named earlier.
    ApplyManual(o.HomeManual, o.HomeTeamFile, "/HM:");
    // Folders end in a separator.
    cfg.DataPath = FolderWithSeparator(cfg.DataPath);
    cfg.WritePath = FolderWithSeparator(cfg.WritePath);
    // Schedule and series files; a name that is set keeps its run going.
    if (!o.ScheduleFile.empty()) {
        ScheduleRun.ScheduleRunning = true;
        // Cutting before appending keeps the name stable over repeated parses: "APRIL" becomes
        // "APRIL.SCH", and "APRIL.SCH" comes out the same.
        o.ScheduleFile = RTrim(BeforeDot(o.ScheduleFile)) + ".SCH";
    }
    if (!o.SeriesFile.empty()) {
        ScheduleRun.SeriesRunning = true;
        o.SeriesFile = RTrim(BeforeDot(o.SeriesFile)) + ".SER";
    }
    // The statistics file's base name.
    if (!o.StatFile.empty()) o.StatFile = StatBaseName(o.StatFile);
    // The rotation when none was asked for.
    if (o.RotationMethod.empty()) o.RotationMethod = "S5";
    // Sound follows its option.
    cfg.SoundOn = cfg.SoundOption == "Y";
    // Automatic line-ups; only the game options dialogs switch them off.
    if (o.AutoLineupAll == "Y") o.AutoLineupOption[1] = o.AutoLineupOption[2] = true;
    if (o.VisitorAutoLineup == "Y") o.AutoLineupOption[1] = true;
    if (o.HomeAutoLineup == "Y") o.AutoLineupOption[2] = true;
    // Batting orders.
    if (IsOrderLetter(o.AutoOrderAll)) o.BattingOrderOption[1] = o.BattingOrderOption[2] = Left(o.AutoOrderAll, 1);
    if (IsOrderLetter(o.VisitorOrderOption)) o.BattingOrderOption[1] = Left(o.VisitorOrderOption, 1);
    // The single teams come after the common option whatever the order of the tokens: "/HBO:C
    // /ABO:Y" gives "Y" for the visitors and "C" for the home team.
    if (IsOrderLetter(o.HomeOrderOption)) o.BattingOrderOption[2] = Left(o.HomeOrderOption, 1);
    // The pauses are "Y" or "N".
    if (o.PauseGameOption != "Y") o.PauseGameOption = "N";
    if (o.PauseDayOption != "Y") o.PauseDayOption = "N";
    // The fireworks' colours.
    if (!c.colour.empty()) o.FireworksColor = c.colour;
    // Colours.
    SetColorScheme(cfg.ColorScheme);
    SetFixedColors();

    ReportRefusedTokens(c);
}

}  // namespace bb
