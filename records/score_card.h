// The score card: the game's play log as a scorer's sheet, one line per
// logged event under a heading for each half-inning, shown in a scrolling
// window and written to the run's score card file.
#pragma once

#include <cstdint>
#include <string_view>

#include "screen/numbered_list.h"

namespace bb {

inline constexpr int32_t ScoreCardMaxLines = 300;
inline constexpr int32_t ScoreCardLineWidth = 120;
// The "F" key's file when the run names no score card file.
inline constexpr std::string_view ScoreCardLogFile = "SCORECRD.LOG";

// lines 1..count (at most 300, each 120 characters, headings begin with "~")
// from PlayLog entries 1..PlayLogCount.
void BuildScoreCardNotes(ListLines& lines, int32_t& count);

// The score card window; ESC ends it, "P" prints the lines, "F" appends them
// to the score card file (or "SCORECRD.LOG").
void ShowScoreCard();

}  // namespace bb
