// Recording the highlights of a game: the run's list (Highlights,
// shared/highlights.h), the highlights file ".STH" of a run that records
// statistics, and the first five texts of the game.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bb {

inline constexpr std::string_view HighlightsExt = ".STH";

// WritePath + StatFile + ".STH".
std::string HighlightsFilePath();

// HighlightText := the player's first and last name, "," and the event (which
// begins with a blank: " 14 K's"). A number that is not a player of the team
// leaves HighlightText as it was.
void MakeHighlightText(int32_t playerNo, int32_t team, std::string_view event);

// Records HighlightText for the current game (GamesPlayed + 1): into the list
// while it has room (and then HighlightsFound), onto the highlights file when
// statistics are recorded (even with the list full), and among the game's
// first five texts.
void RecordHighlight();

}  // namespace bb
