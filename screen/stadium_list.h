// The list of ballpark photographs the user keeps beside the program
// ("STADIUM.TXT"): one fixed-column line for each photograph, with the field
// diagram's camera values and the photo credit.
#pragma once

#include <cstdint>
#include <string_view>

#include "screen/numbered_list.h"

namespace bb {

inline constexpr std::string_view StadiumListFile = "STADIUM.TXT";
inline constexpr int32_t StadiumListSize = 200;
inline constexpr int32_t StadiumEntryLength = 120;

// Entry 1 is "--NONE--"; then one entry for each line of the file that is
// not a comment ("*" first), in file order: the name (columns 1-20), the two
// captions joined by ", " in 35 characters, the third caption. Each entry is
// 120 characters. count receives the entries filled; lines past the list's
// size are not read.
void LoadStadiumList(ListLines& lines, int32_t& count);

}  // namespace bb
