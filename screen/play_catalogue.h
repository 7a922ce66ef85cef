// The play-by-play catalogue "BASEBALL.MSG": every narration text the game
// shows, filed under a code of category, position, step and detail, with
// several variants to a code.
//
// The file is read line by line; the first character of a line says what it is:
//   ";"            a comment
//   "C" "P" "S" "D" a list line: column 2 is any non-blank character, columns 3
//                  up to the first blank hold comma-separated codes (a quoted
//                  code may hold a comma; anything after the blank is a note).
//                  Each list line replaces its own list and empties the lists
//                  below it (C > P > S > D).
//   " "            a text line: the text is column 7 on, at most 71 characters;
//                  one record is stored for every combination of the lists.
// Anything else is ignored.
#pragma once

#include <cstdint>
#include <string_view>

namespace bb {

// The lists of one kind hold at most this many codes; further codes are ignored.
constexpr int32_t MaxListCodes = 10;
constexpr int32_t MaxDetailCodes = 20;
// The table grows with the catalogue; only a file that would need more than
// this many records is refused beyond it (a warning, and what was read is kept).
constexpr int32_t MaxMessageRecords = 100000;

// Loads "baseball.msg" from the current folder into MessageTable, sorted by
// code, with the variants of each code numbered "001", "002", ... in file order.
void LPP();
// The same for a named file.
void LoadMessageFile(std::string_view fileName);

}  // namespace bb
