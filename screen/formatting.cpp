/*
 * Turns names, numbers and scores into the fixed-width text used on screen and in printouts. The
 * justify and pad helpers set exact widths, and the number formats and line score build on them.
 * Names are split at the comma of "Last, First", and short names consult the player tables to tell
 * namesakes apart.
 */
#include "screen/formatting.h"

#include <algorithm>
#include <cmath>

#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"

namespace bb {

// Text that is too long keeps its left end: "12345" in width 3 gives "123".
std::string RightJustify(std::string_view text, int32_t width) {
    if (width <= 0) return {};
    if (static_cast<int32_t>(text.size()) >= width) return Left(text, width);
    return Spaces(width - static_cast<int32_t>(text.size())) + std::string(text);
}

std::string LeftJustify(std::string_view text, int32_t width) { return FixLen(text, width); }

// Overwrites in place and never lengthens the line: "XYZ" at column 5 of "ABCDEF" gives "ABCDXY".
// A column outside the line changes nothing.
void PutText(std::string& line, int32_t col, std::string_view text) {
    if (col < 1) return;
    const auto at = static_cast<size_t>(col - 1);
    if (at >= line.size()) return;
    line.replace(at, std::min(text.size(), line.size() - at), text.substr(0, line.size() - at));
}

// Unlike RightJustify, excess is cut on the left: "12345" with n 4 gives "2345", and "7" with n 3
// gives "007".
std::string ZeroPad(std::string_view text, int32_t n) {
    if (n <= 0) return {};
    if (static_cast<int32_t>(text.size()) >= n) return Right(text, n);
    return Repeat(n - static_cast<int32_t>(text.size()), '0') + std::string(text);
}

// The mask counts only by its length: 7 with "###" gives two blanks and a 7.
std::string FormatInt(int32_t n, std::string_view mask) {
    return RightJustify(std::to_string(n), static_cast<int32_t>(mask.size()));
}

float RoundTo(float x, int32_t decimals) {
    // floor in double, not the 32-bit Int: a large value must not overflow.
    double scale = std::pow(10.0, decimals);
    // Halves go upward, also below zero: with no decimals 2.5 gives 3 and -2.5 gives -2.
    return static_cast<float>(std::floor(static_cast<double>(x) * scale + 0.5) / scale);
}

// The mask sets the total width, the number of decimals and how a zero before the point is shown.
// 0.5 becomes "0.50" with "0.00" but " .50" with "#.##". A mask without a point does no rounding;
// the text is merely fitted to the width.
std::string FormatNumber(float x, std::string_view mask) {
    const int32_t width = static_cast<int32_t>(mask.size());
    const int32_t point = InStr(mask, ".");
    int32_t decimals = 0;
    float y = x;
    std::string intPart;
    if (point > 0) {
        decimals = width - point;
        y = RoundTo(x, decimals);
        intPart = Left(mask, point - 1);
    }
    std::string s = LTrim(Str(y));
    if (s == "0" && intPart == "#") s.clear();
    if (!s.empty() && s[0] == '.' && intPart == "0") s = "0" + s;
    if (decimals > 0) {
        size_t dot = s.find('.');
        if (dot == std::string::npos) {
            s += '.';
            dot = s.size() - 1;
        }
        // Pads with zeros or cuts, so exactly the mask's decimals follow the point: "3." becomes
        // "3.00".
        s.resize(dot + 1 + static_cast<size_t>(decimals), '0');
    }
    return RightJustify(s, width);
}

// 0.333 gives "0333" and 1.0 gives "1000".
std::string FormatThousandths(float x) { return ZeroPad(std::to_string(Round(static_cast<double>(x) * 1000.0)), 4); }

std::string LastName(std::string_view name) {
    int32_t comma = InStr(name, ",");
    // Without a comma, or with one in first place, the whole text counts as the last name.
    if (comma <= 1) return RTrim(name);
    return Left(name, comma - 1);
}

std::string FirstName(std::string_view name) {
    int32_t comma = InStr(name, ",");
    if (comma <= 1) return {};
    return Trim(Mid(name, comma + 1));
}

// The parts are views into name, so its text must outlive them. They are in reading order and can
// be joined directly.
std::array<std::string_view, 3> FullNameParts(std::string_view name) {
    auto trailingCut = [](std::string_view s) {
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    };
    const int32_t comma = InStr(name, ",");
    if (comma <= 1) return {trailingCut(name), "", ""};
    // The comma's 1-based place is also the 0-based index just after it: in "DOE, JOHN" it is 4,
    // so substr(4) is " JOHN" and the last name is the first 3 characters.
    const size_t at = static_cast<size_t>(comma);
    std::string_view first = trailingCut(name.substr(at));
    while (!first.empty() && first.front() == ' ') first.remove_prefix(1);
    return {first, " ", name.substr(0, at - 1)};
}

std::string FullName(std::string_view name) {
    const std::array<std::string_view, 3> parts = FullNameParts(name);
    std::string full;
    full.reserve(parts[0].size() + parts[1].size() + parts[2].size());
    for (std::string_view p : parts) full += p;
    return full;
}

namespace {
std::string ShortFrom(const std::string& name, int32_t playerNo, int32_t team) {
    // A last name shared within the team gets an initial, as in "J.DOE".
    if (PlayerTables.SharedLastName(playerNo, team)) return Left(FirstName(name), 1) + "." + LastName(name);
    return LastName(name);
}

// One line-score column: a digit, "#" for ten or more.
char RunsChar(int32_t runs) {
    if (runs >= 10) return '#';
    return LTrim(Str(runs))[0];
}

char InningChar(int32_t team, int32_t inning) {
    const int32_t now = GameState.Inning;
    if (inning > now) return ' ';
    const int32_t runs = LineScore.InningRuns(team, inning);
    if (inning < now) return RunsChar(runs);
    // The inning being played: "*" marks a half under way with no run yet.
    if (GameState.it == 1) {
        if (team == 2) return ' ';
        return runs == 0 ? '*' : RunsChar(runs);
    }
    // A scoreless second team shows '-' when WinningTeam is 2, '*' when it is 0, and otherwise
    // falls through to a plain 0.
    if (team == 2 && runs == 0) {
        if (PitchersOfRecord.WinningTeam == 2) return '-';
        if (PitchersOfRecord.WinningTeam == 0) return '*';
    }
    return RunsChar(runs);
}
}  // namespace

std::string ShortName(int32_t slot, int32_t team) {
    return ShortFrom(Roster.PlayerName(slot, team), Roster.SlotPlayerNo(slot, team), team);
}

std::string ShortNameByRef(int32_t playerNo, int32_t team) {
    return ShortFrom(PlayerTables.NameByPlayerNo(playerNo, team), playerNo, team);
}

std::string LineScoreText(int32_t team) {
    std::string s = LeftJustify(TeamInfo.TeamName[team], 12) + " ";
    // From inning 31 on the inning columns are dropped and the totals follow the name directly.
    // Before that both teams get equally long lines, with a gap after every third inning: nine
    // innings take 13 + 12 + 9 = 34 characters.
    if (GameState.Inning < 31) {
        const int32_t last = std::max(ConfigSettings.ScheduledInnings, GameState.Inning);
        for (int32_t i = 1; i <= last; ++i) {
            s += InningChar(team, i);
            if (i % 3 == 0) s += ' ';
        }
    }
    s += RightJustify(Str(LineScore.TeamRuns[team]), 3);
    s += RightJustify(Str(LineScore.TeamHits[team]), 3);
    s += RightJustify(Str(LineScore.TeamErrors[team]), 3);
    return s;
}

// Checks characters, not the form of a number: empty text passes, a minus sign fails, and "1.2.3"
// passes when dots are allowed.
bool IsNumeric(std::string_view text, bool allowBlank, bool allowDot) {
    for (char c : text) {
        if (c >= '0' && c <= '9') continue;
        if (c == ' ' && allowBlank) continue;
        if (c == '.' && allowDot) continue;
        return false;
    }
    return true;
}

int32_t DayOfYear(std::string_view date) {
    // Month and day are read from fixed places, characters 1-2 and 4-5, so both need two digits;
    // the separator is not checked.
    int32_t month = ValInt(Mid(date, 1, 2));
    int32_t day = ValInt(Mid(date, 4, 2));
    // A malformed month (from a hand-edited schedule) adds nothing rather than failing.
    int32_t before = (month >= 1 && month <= 12) ? MonthDays[month] : 0;
    return before + day;
}

std::string ApostrophesToQuotes(std::string_view text) {
    std::string r(text);
    for (char& c : r)
        if (c == '\'') c = '"';
    return r;
}

}  // namespace bb
