// Narration texts: a catalogue text looked up by its code, one variant picked
// at random, the players' names and the fielder's location put in, and the
// result queued as the next line of the current play.
//
// Marks in a catalogue text: "@" the first player's full name, "*" his last
// name, "#" where the fielder handling the ball stands, "%" the second
// player's last name. A text beginning with "~" is picked but never shown.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "screen/record_key.h"
#include "shared/play_by_play.h"

namespace bb {

// At most this many variants of one code can be picked (the first ones in file order).
constexpr int32_t MaxMessageVariants = 15;

// Quick play: no delay and the computer manages both teams.
bool QuickPlay();

// Binary search of records low..high for the record whose columns
// first..first+length-1 equal key. found: its index, 0 when absent; insertAt:
// where the key would have to go to keep the order.
RecordSearch FindMessageRecord(const MessageTableRecord& table, KeyColumns columns, RecordRange range,
                               std::string_view key);

// Looks up the code c + p + s + d (two, one, one and two characters), picks
// one of its variants and queues it for team1 with the names put in. player1
// and player2 are roster slots of team1 and team2 (0 or less: no player). In
// quick play the variant is still drawn, but nothing is queued.
void LookupPlayText(std::string_view c, std::string_view p, std::string_view s, std::string_view d, int32_t player1,
                    int32_t team1, int32_t player2, int32_t team2);

// Queues text as the next line (first 50 characters); a 13th line is
// dropped. For a team of women the pronouns are made female, in text itself.
void AddPlayByPlayLine(int32_t team, std::string& text);
// The same for a text the caller does not keep.
void AddPlayByPlayLine(int32_t team, std::string_view text);
// The same for a text made of pieces, joined in the line itself.
void AddPlayByPlayLine(int32_t team, std::initializer_list<std::string_view> pieces);

}  // namespace bb
