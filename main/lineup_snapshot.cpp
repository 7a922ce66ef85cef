/*
 * Remembers who stood in which roster slot, and at which position, so that a game can be put back
 * to that state. TakeLineupSnapshot must have run before RESTFRSNAP, which moves the players back
 * slot by slot and then rewrites their positions. RecordStartingLineups separately keeps the
 * batting order as two-digit player numbers.
 */
#include "main/lineup_snapshot.h"

#include <string>

#include "engine/game_counters.h"
#include "engine/roster.h"
#include "screen/boxes.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/lineup_snapshot.h"
#include "shared/roster.h"

namespace bb {

namespace {

SnapshotEntry EntryOfSlot(int32_t slot, int32_t team) {
    return {static_cast<int16_t>(Roster.SlotPlayerNo(slot, team)),
            static_cast<int16_t>(Roster.LineupPosition(slot, team))};
}

// Every fielding position 2..9 is held by someone in batting slots 1..9; the
// pitcher and the designated hitter are not checked.
void CheckDefence(int32_t team, const std::string& label) {
    // Indexed directly by position, so entry 0 stays unused and values outside 1..10 are ignored.
    bool held[11] = {};
    for (int32_t s = 1; s <= LineupSlots; ++s) {
        const int32_t pos = Roster.LineupPosition(s, team);
        if (pos >= 1 && pos <= 10) held[pos] = true;
    }
    for (int32_t pos = 2; pos <= 9; ++pos)
        if (!held[pos]) MessageBox(label + " error: Defense position " + Str(pos) + " is empty ");
}

// The slots that are restored and searched: the batting order, then the
// bench after the pitchers. Pitchers never change slot.
template <class F>
void ForNonPitcherSlots(int32_t team, F f) {
    // f returns false to stop, which also skips the bench loop.
    for (int32_t s = 1; s <= LineupSlots; ++s)
        if (!f(s)) return;
    for (int32_t s = TeamInfo.LastPitcherSlot[team] + 1; s <= RosterSlots; ++s)
        if (!f(s)) return;
}

// Gives 0 when the player is in none of the searched slots.
int32_t SlotOfPlayer(int32_t team, int32_t playerNo) {
    int32_t found = 0;
    ForNonPitcherSlots(team, [&](int32_t k) {
        if (Roster.SlotPlayerNo(k, team) == playerNo) found = k;
        return found == 0;
    });
    return found;
}

}  // namespace

void FillStartingLineup() {
    StartingLineup.Clear();
    for (int32_t team = 1; team <= 2; ++team)
        for (int32_t s = 1; s <= RosterSlots; ++s) StartingLineup(s, team) = EntryOfSlot(s, team);
}

void TakeLineupSnapshot() {
    LineupSnapshot.Clear();
    LineupNumbers.Clear();
    // Must come before the loop, which copies from StartingLineup.
    FillStartingLineup();
    for (int32_t team = 1; team <= 2; ++team) {
        for (int32_t s = 1; s <= RosterSlots; ++s) {
            LineupSnapshot(s, team) = StartingLineup(s, team);
            if (s <= LineupSlots) AppendSlotHistory(s, team, Roster.SlotPlayerNo(s, team));
        }
    }
}

void RecordStartingLineups() {
    for (int32_t team = 1; team <= 2; ++team)
        for (int32_t s = 1; s <= LineupSlots; ++s)
            LineupNumbers(s, team) = ZeroPad(std::to_string(Roster.SlotPlayerNo(s, team)), 2);
}

void RESTFRSNAP() {
    GameStateRecord& g = GameState;
    // g.it itself is the loop counter and ends at 3, so callers cannot rely on its earlier value.
    for (g.it = 1; g.it <= 2; ++g.it) CheckDefence(g.it, "RESTFRSNAP1");

    for (g.it = 1; g.it <= 2; ++g.it) {
        const int32_t team = g.it;
        ForNonPitcherSlots(team, [&](int32_t s) {
            const SnapshotEntry& e = LineupSnapshot(s, team);
            // If the snapshot has player 12 in slot 1 and he now sits in slot 14, slots 1 and 14
            // are switched. The position is written after the switch, so that it goes to the man
            // now in the slot.
            const int32_t k = SlotOfPlayer(team, e.PlayerNo);
            if (k != 0 && k != s) PlayerSwitch(s, k, team);
            Roster.LineupPosition(s, team) = e.Position;
            return true;
        });
    }

    for (g.it = 1; g.it <= 2; ++g.it) CheckDefence(g.it, "RESTFRSNAP2");
}

}  // namespace bb
