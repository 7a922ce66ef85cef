// Fixed-width text for the screen tables and reports, name splitting and
// shortening, the text line score, digit tests and day numbers. Column
// alignment everywhere rests on these: a formatted field is always exactly
// as wide as its mask or width. RandomInt lives with the generator in
// shared/basic.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bb {

// Text right-justified in width blanks; a longer text keeps its first width characters.
std::string RightJustify(std::string_view text, int32_t width);
// Text padded with blanks on the right; a longer text keeps its first width characters.
std::string LeftJustify(std::string_view text, int32_t width);
// Writes text over line from column col (1-based), as far as the line
// reaches; the line never grows.
void PutText(std::string& line, int32_t col, std::string_view text);
// Padded on the left with "0" to n characters; a longer text gives its last n characters.
std::string ZeroPad(std::string_view text, int32_t n);
// The integer as plain digits, right-justified to the mask's length (its characters are not looked at).
std::string FormatInt(int32_t n, std::string_view mask);
// INT(x * 10^decimals + 0.5) / 10^decimals: halves round up.
float RoundTo(float x, int32_t decimals);
// x to a mask such as "#.##", ".###", "##.#" or "0.##".
std::string FormatNumber(float x, std::string_view mask);
// A rate as four digits of thousandths: .315 gives "0315".
std::string FormatThousandths(float x);

// Names are stored "Last, First".
std::string LastName(std::string_view name);
std::string FirstName(std::string_view name);
std::string FullName(std::string_view name);
// The same as three pieces to be joined (first name, blank, last name; for a
// name without a comma the name and two empty pieces), views into name.
std::array<std::string_view, 3> FullNameParts(std::string_view name);
// The short name of the player in a roster slot: the last name, with the first
// initial in front when a team mate shares it.
std::string ShortName(int32_t slot, int32_t team);
std::string ShortNameByRef(int32_t playerNo, int32_t team);

// The team's row of the text line score: name, one column per inning, R H E.
std::string LineScoreText(int32_t team);

// Every character a digit, or a blank / "." when allowed; "" counts as numeric.
bool IsNumeric(std::string_view text, bool allowBlank, bool allowDot);

// Days of the year before each month 1..12 (February always 28); element 0 is unused.
inline constexpr int32_t MonthDays[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
// Day number of a date with the month in characters 1-2 and the day in 4-5.
int32_t DayOfYear(std::string_view date);

std::string ApostrophesToQuotes(std::string_view text);

}  // namespace bb
