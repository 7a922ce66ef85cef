// The play log: one entry for every plate appearance and every other event
// worth a line on the score card.
#pragma once

#include <cstdint>
#include <string_view>

namespace bb {

// Appends one entry for the player of the team; code is its first character
// (a blank when empty), text its first 30. The bases are recorded as they
// stand now and the runs as those the team at bat scored since RunsBeforePlay.
// Once the log is full (300 entries) further entries are dropped.
void LogPlay(int32_t team, int32_t player, std::string_view code, std::string_view text);

}  // namespace bb
