// Text handling of the team-file reader: the file's lines, control bytes and
// the items of a keyword line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bb {

// The file exists (the game's path: "\" separators, any letter case).
bool TeamFileExists(std::string_view path);
// All lines of a text file (CR LF, LF or CR endings); false when it cannot be read.
bool ReadTeamFileLines(std::string_view path, std::vector<std::string>& lines);

// Control bytes (below 32, and 127) become blanks; CP437 letters above 127 stay.
std::string BlankControlCharacters(std::string_view text);

// The items of a keyword line: split at commas outside double quotes, the
// quotes dropped, each item trimmed of blanks.
std::vector<std::string> SplitKeywordItems(std::string_view text);

}  // namespace bb
