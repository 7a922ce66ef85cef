/*
 * Builds each report line by overwriting stretches of a blank buffer whose length stays fixed, so
 * fields can be placed in any order and the later one wins where two overlap. Right, Int and Num
 * first turn their value into text and then go through Put, which does the bounds checks.
 */
#include "records/stat_report_text.h"

#include <algorithm>

#include "records/standings.h"
#include "screen/formatting.h"
#include "shared/basic.h"

namespace bb {

ReportLine& ReportLine::Put(int32_t col, std::string_view text) {
    // Tested before the cast, because col - 1 would wrap to a huge size_t for a column below 1.
    if (col < 1) return *this;
    const auto at = static_cast<size_t>(col - 1);
    if (at >= text_.size()) return *this;
    // In a line of 10 columns, "ABCDE" at column 8 gives at = 7 and n = min(5, 3) = 3, so only
    // "ABC" is placed.
    const size_t n = std::min(text.size(), text_.size() - at);
    text_.replace(at, n, text.substr(0, n));
    return *this;
}

ReportLine& ReportLine::Right(int32_t col, int32_t width, std::string_view text) {
    return Put(col, RightJustify(text, width));
}

ReportLine& ReportLine::Int(int32_t col, int32_t width, int32_t n) {
    return Put(col, FormatInt(n, std::string(static_cast<size_t>(width > 0 ? width : 0), '#')));
}

ReportLine& ReportLine::Num(int32_t col, std::string_view mask, float x) { return Put(col, FormatNumber(x, mask)); }

void ReportText::Add(std::string line) {
    std::replace(line.begin(), line.end(), '\0', ' ');
    lines_.push_back(std::move(line));
}

void ReportText::Blank(int32_t count) {
    for (int32_t i = 0; i < count; ++i) lines_.emplace_back();
}

std::string LeagueName(char letter) { return LeagueLabel(UChar(letter)); }

std::string ProgramHeading() { return FixLen("KVR 4.9.4", 34) + "Kavrin Baseball Statistics"; }

}  // namespace bb
