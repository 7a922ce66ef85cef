// How the play procedures narrate. Two kinds of request:
//  - shown requests (texts, lines and sounds) are made only when plays are
//    shown (PlayDelay not 0); in quick play they are not made at all, so they
//    neither draw a variant nor queue a line;
//  - always-requests are made in quick play as well: the catalogue's variant
//    draw is part of the run of random numbers the play depends on, and some
//    play decisions read the words of lines already queued.
// Texts are asked for by their names in the key table (screen/play_keys.h);
// players are named by roster slot and team, RosterSlot{} naming nobody.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "screen/play_keys.h"
#include "shared/slots.h"

namespace bb {

// Plays are shown: PlayDelay is not 0.
bool PlaysShown();

void ShowText(PlayKey key, RosterSlot player1, int32_t team1, RosterSlot player2 = RosterSlot(), int32_t team2 = 0);
void ShowLine(int32_t team, std::string_view text);
// A sound effect of the play, when plays are shown (the effect itself is
// silent while the sound is off).
void ShowSound(void (*effect)());

void AlwaysText(PlayKey key, RosterSlot player1, int32_t team1, RosterSlot player2 = RosterSlot(), int32_t team2 = 0);
// A line of text pieces, joined where it is queued.
void AlwaysLine(int32_t team, std::initializer_list<std::string_view> pieces);

}  // namespace bb
