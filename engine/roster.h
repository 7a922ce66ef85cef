// Moving players between roster slots, and the look-ups over the slots.
// Everything a player carries that belongs to his slot moves with him;
// what is kept by player number stays put.
#pragma once

#include <cstdint>
#include <string_view>

namespace bb {

// Exchanges two roster slots of a team in every per-slot table.
void PlayerSwitch(int32_t p1, int32_t p2, int32_t team);
// Copies the batting and fielding line of one slot into another (not the
// name, player number, position, tags or OutOfGame).
void CopyRosterSlot(int32_t from, int32_t to, int32_t team);
// The first slot from start to end whose name is the given one (and whose
// line-up position is the given one unless it is 0); 0 when none. A blank
// name ends the search.
int32_t FindPlayer(int32_t start, int32_t end, int32_t team, std::string_view name, int32_t position);
// One of the slot's four listed positions is the given one.
bool HasPosition(int32_t position, int32_t slot, int32_t team);
// Roster slot of the fielding team's player at a position (1 is the pitcher).
int32_t FielderSlot(int32_t position);

// The team takes a designated hitter: the first bench player bats in the
// pitcher's place, fifth in the order.
void AddDH(int32_t team);
// The team gives up its designated hitter, who goes back to the head of the
// bench; the pitcher bats ninth.
void RemoveDH(int32_t team);
// Puts the team's current pitcher into a batting slot, with his batting line.
void PitcherToBattingSlot(int32_t slot, int32_t team);

}  // namespace bb
