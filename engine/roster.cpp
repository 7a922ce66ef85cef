/*
 * Moves players between the rows of a team's roster and keeps the nine batting slots in order when
 * a designated hitter comes in or leaves. Each value sits in its own slot-by-team table of the
 * global Roster, so a player moves only when his entry in every table moves, which PlayerSwitch
 * does; longer moves are chains of its neighbour swaps. RemoveDH ends in PitcherToBattingSlot,
 * which builds a batting row for the team's current pitcher, so TeamCurrentPitcher must be set
 * first. An empty name marks a free row.
 */
#include "engine/roster.h"

#include <string>
#include <utility>

#include "screen/boxes.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/roster.h"

namespace bb {

namespace {

// An empty slot: its name sorts below "!".
bool EmptyName(std::string_view name) { return name < std::string_view("!"); }
// A player's name sorts after "A".
bool PlayerNamed(std::string_view name) { return name > std::string_view("A"); }

// Slots and teams both count from 1. Callers test a slot with this before they index a table with
// it.
bool SlotInRange(int32_t slot) { return slot >= 1 && slot <= RosterSlots; }
bool TeamInRange(int32_t team) { return team == 1 || team == 2; }

template <class T>
void SwapSlots(SlotTable<T>& t, int32_t a, int32_t b, int32_t team) {
    std::swap(t(a, team), t(b, team));
}

// Every per-slot value of the slot as an empty row has it.
void ClearSlot(int32_t slot, int32_t team) {
    RosterRecord& r = Roster;
    r.OutOfGame(slot, team) = false;
    // Spaces sort below "!", so EmptyName takes the row as free from here on.
    r.PlayerName(slot, team) = Spaces(18);
    r.PlatoonTag(slot, team) = r.BatsThrows(slot, team) = r.PlayerCode81(slot, team) = r.PlayerCode51(slot, team) = 0;
    r.SlotPlayerNo(slot, team) = r.LineupPosition(slot, team) = 0;
    r.SeasonAtBats(slot, team) = r.SeasonHits(slot, team) = r.SeasonDoubles(slot, team) = 0;
    r.SeasonTriples(slot, team) = r.SeasonHomeRuns(slot, team) = r.SeasonWalks(slot, team) = 0;
    r.SeasonStrikeouts(slot, team) = r.SeasonRBI(slot, team) = r.DefenseRating(slot, team) = 0;
    r.SeasonSteals(slot, team) = r.SeasonCaughtStealing(slot, team) = r.SeasonGames(slot, team) = 0;
    r.PositionList(slot, team).Clear();
    r.GamesAtPosition(slot, team).Clear();
    r.Speed(slot, team) = 0;
}

// The first bench slot, just after the pitchers.
int32_t FirstBenchSlot(int32_t team) { return TeamInfo.LastPitcherSlot[team] + 1; }

}  // namespace

// All three arguments are checked before the first swap, so a bad call changes nothing. The lineup
// position and player number travel with the player; a caller that wants them to stay with the
// slot has to set them again afterwards. A new per-slot table must be added here and in ClearSlot,
// or its values would stay behind when players move.
void PlayerSwitch(int32_t p1, int32_t p2, int32_t team) {
    if (!SlotInRange(p1)) {
        MessageBox("Bad call to player switch: P1=" + Str(p1));
        return;
    }
    if (!SlotInRange(p2)) {
        MessageBox("Bad call to player switch: P2=" + Str(p2));
        return;
    }
    if (!TeamInRange(team)) {
        MessageBox("Bad call to player switch: team=" + Str(team));
        return;
    }
    RosterRecord& r = Roster;
    SwapSlots(r.OutOfGame, p1, p2, team);
    SwapSlots(r.PlayerName, p1, p2, team);
    SwapSlots(r.PlatoonTag, p1, p2, team);
    SwapSlots(r.BatsThrows, p1, p2, team);
    SwapSlots(r.PlayerCode81, p1, p2, team);
    SwapSlots(r.SlotPlayerNo, p1, p2, team);
    SwapSlots(r.LineupPosition, p1, p2, team);
    SwapSlots(r.SeasonAtBats, p1, p2, team);
    SwapSlots(r.SeasonHits, p1, p2, team);
    SwapSlots(r.SeasonDoubles, p1, p2, team);
    SwapSlots(r.SeasonTriples, p1, p2, team);
    SwapSlots(r.SeasonHomeRuns, p1, p2, team);
    SwapSlots(r.SeasonWalks, p1, p2, team);
    SwapSlots(r.PlayerCode51, p1, p2, team);
    SwapSlots(r.SeasonStrikeouts, p1, p2, team);
    SwapSlots(r.SeasonRBI, p1, p2, team);
    SwapSlots(r.DefenseRating, p1, p2, team);
    SwapSlots(r.SeasonSteals, p1, p2, team);
    SwapSlots(r.SeasonCaughtStealing, p1, p2, team);
    SwapSlots(r.SeasonGames, p1, p2, team);
    SwapSlots(r.PositionList, p1, p2, team);
    SwapSlots(r.GamesAtPosition, p1, p2, team);
    SwapSlots(r.Speed, p1, p2, team);
}

// Copies the playing figures only. The name, lineup position, player number and out-of-game flag
// of the target stay as they are, which lets PitcherToBattingSlot set the first three before it
// calls this.
void CopyRosterSlot(int32_t from, int32_t to, int32_t team) {
    RosterRecord& r = Roster;
    r.SeasonAtBats(to, team) = r.SeasonAtBats(from, team);
    r.SeasonHits(to, team) = r.SeasonHits(from, team);
    r.SeasonHomeRuns(to, team) = r.SeasonHomeRuns(from, team);
    r.SeasonStrikeouts(to, team) = r.SeasonStrikeouts(from, team);
    r.SeasonWalks(to, team) = r.SeasonWalks(from, team);
    r.SeasonDoubles(to, team) = r.SeasonDoubles(from, team);
    r.SeasonTriples(to, team) = r.SeasonTriples(from, team);
    r.SeasonRBI(to, team) = r.SeasonRBI(from, team);
    r.BatsThrows(to, team) = r.BatsThrows(from, team);
    r.DefenseRating(to, team) = r.DefenseRating(from, team);
    r.SeasonSteals(to, team) = r.SeasonSteals(from, team);
    r.SeasonCaughtStealing(to, team) = r.SeasonCaughtStealing(from, team);
    r.Speed(to, team) = r.Speed(from, team);
    r.PositionList(to, team) = r.PositionList(from, team);
    r.GamesAtPosition(to, team) = r.GamesAtPosition(from, team);
}

// Gives the first matching slot, or 0 for none; position 0 accepts any lineup position. The search
// ends at the first empty name, so a player below a gap in the rows is not found.
int32_t FindPlayer(int32_t start, int32_t end, int32_t team, std::string_view name, int32_t position) {
    // The first slot is examined even when start > end; a match there still
    // gives 0 because it lies past the end.
    int32_t k = start;
    do {
        if (k < 0 || k > RosterSlots) return 0;
        const std::string& here = Roster.PlayerName(k, team);
        if (EmptyName(here)) return 0;
        if (here == name && (position == 0 || Roster.LineupPosition(k, team) == position)) return k <= end ? k : 0;
        ++k;
    } while (k <= end);
    return 0;
}

bool HasPosition(int32_t position, int32_t slot, int32_t team) {
    const PositionEntries& list = Roster.PositionList(slot, team);
    for (int32_t k = 1; k <= 4; ++k) {
        if (list[k] == position) return true;
    }
    return false;
}

// The pitcher comes from GameState.ip because he has no batting slot when a designated hitter bats
// for him. Slot 9 is not tested: it is the answer whenever slots 1 to 8 do not hold the position.
int32_t FielderSlot(int32_t position) {
    if (position == 1) return GameState.ip;
    for (int32_t s = 1; s <= 8; ++s) {
        if (Roster.LineupPosition(s, GameState.id) == position) return s;
    }
    return 9;
}

void AddDH(int32_t team) {
    if (!TeamInRange(team)) return;
    RosterRecord& r = Roster;
    for (int32_t s = 1; s <= LineupSlots; ++s) {
        if (r.LineupPosition(s, team) == 10 && PlayerNamed(r.PlayerName(s, team))) return;
    }
    // This can lie past the last row when the pitchers fill the roster, so the range is tested
    // before the name is read.
    const int32_t bench = FirstBenchSlot(team);
    // Without a bench player nobody can bat for the pitcher: the team plays
    // without a designated hitter rather than with an empty batting slot.
    if (!SlotInRange(bench) || EmptyName(r.PlayerName(bench, team))) {
        MessageBox("No bench player to be the designated hitter of " + RTrim(TeamInfo.TeamName[team]) +
                   "|The pitcher bats.");
        return;
    }

    // The four swaps lift the ninth batter to the fifth slot and move the old fifth to eighth
    // batters down one each: 5-6-7-8-9 becomes 9-5-6-7-8. The order matters, since each swap
    // carries the same man one slot higher. A pitcher who batted ninth is now fifth, and so the
    // designated hitter will bat there.
    PlayerSwitch(8, 9, team);
    PlayerSwitch(7, 8, team);
    PlayerSwitch(6, 7, team);
    PlayerSwitch(5, 6, team);

    int32_t pitcherSlot = 0;
    for (int32_t s = 1; s <= LineupSlots; ++s) {
        if (r.LineupPosition(s, team) == 1) {
            pitcherSlot = s;
            break;
        }
    }
    if (pitcherSlot > 0) {
        // The bench player takes over the pitcher's batting slot, wherever the swaps above left
        // it, and the pitcher's batting row lands in the first bench row. The swap also brought
        // the bench player's old position along, so it is overwritten with 10.
        PlayerSwitch(pitcherSlot, bench, team);
        r.LineupPosition(pitcherSlot, team) = 10;
    } else {
        MessageBox("No Pitcher Found in .DAT");
    }

    // The pitcher's batting row (now the first bench row) goes to the end and is emptied.
    for (int32_t s = bench; s <= RosterSlots - 1; ++s) PlayerSwitch(s, s + 1, team);
    // The blank name is what frees the row: RemoveDH looks for it in this last row before it seats
    // the designated hitter on the bench.
    r.LineupPosition(RosterSlots, team) = 0;
    r.PlayerName(RosterSlots, team) = Spaces(18);
    r.PositionList(RosterSlots, team).Clear();
    r.GamesAtPosition(RosterSlots, team).Clear();
}

void RemoveDH(int32_t team) {
    if (!TeamInRange(team)) return;
    RosterRecord& r = Roster;
    int32_t dhSlot = 0, pitcherSlot = 0;
    for (int32_t s = 1; s <= LineupSlots; ++s) {
        if (r.LineupPosition(s, team) == 10 && PlayerNamed(r.PlayerName(s, team))) dhSlot = s;
        if (r.LineupPosition(s, team) == 1) pitcherSlot = s;
    }
    // Without a designated hitter the order stands, and only the pitcher's batting row is rebuilt
    // for the current pitcher, in the ninth slot if no lineup row has position 1.
    if (dhSlot == 0) {
        PitcherToBattingSlot(pitcherSlot > 0 ? pitcherSlot : 9, team);
        return;
    }
    const int32_t bench = FirstBenchSlot(team);
    if (SlotInRange(bench) && EmptyName(r.PlayerName(RosterSlots, team))) {
        // Running from the bottom up carries the free last row to the top of the bench and keeps
        // the others in order: A, B, free becomes free, A, B. The next swap then seats the
        // designated hitter there and leaves the free row in his batting slot.
        for (int32_t s = RosterSlots; s >= bench + 1; --s) PlayerSwitch(s - 1, s, team);
        PlayerSwitch(dhSlot, bench, team);
        r.LineupPosition(bench, team) = 7;
    } else {
        // A full roster has no free row to seat him: the designated hitter
        // sits this game out and his row becomes the pitcher's, so the
        // pitcher still bats and the bench is as the team file has it.
        ClearSlot(dhSlot, team);
    }
    // Moves the vacated row down to ninth while the batters below it move up one. From slot 5 this
    // undoes the reordering of AddDH; from slot 9 nothing moves.
    for (int32_t s = dhSlot; s <= 8; ++s) PlayerSwitch(s, s + 1, team);
    PitcherToBattingSlot(9, team);
}

// Fills a batting row for the current pitcher from the best source there is: a bench row under his
// name, else his own batting record, else an estimate over 100 at-bats. A bad slot, team or
// current pitcher only beeps and leaves the row unchanged.
void PitcherToBattingSlot(int32_t slot, int32_t team) {
    if (!SlotInRange(slot) || !TeamInRange(team)) {
        Beep();
        return;
    }
    const int32_t p = TeamState.TeamCurrentPitcher[team];
    if (!SlotInRange(p)) {
        Beep();
        return;
    }
    RosterRecord& r = Roster;
    // Links the batting row back to the pitcher's own row.
    r.SlotPlayerNo(slot, team) = p;
    r.LineupPosition(slot, team) = 1;
    r.PlayerName(slot, team) = r.PlayerName(p, team);

    // The search starts behind the pitchers, so it cannot simply find the pitcher's own row again.
    const int32_t benchSlot = FindPlayer(FirstBenchSlot(team), RosterSlots, team, r.PlayerName(slot, team), 0);
    if (benchSlot > 0) {
        CopyRosterSlot(benchSlot, slot, team);
        return;
    }

    int32_t hits;
    // Letters A to E become 1 to 5 and give 25, 20, 15, 10 and 5 hits; any other code gives 16 or
    // 17 by a draw. That draw is made even if the real record replaces the estimate below, so
    // moving the test for the record up would change how many draws are used.
    const int32_t c = static_cast<unsigned char>(UChar(r.PlayerCode81(p, team))) - 64;
    if (c >= 1 && c <= 5) {
        hits = 30 - 5 * c;
    } else {
        const float draw = Rnd();
        hits = draw < 0.5f ? 16 : 17;
    }
    r.SeasonAtBats(slot, team) = 100;
    r.SeasonHits(slot, team) = hits;
    // With 25 hits this gives 1 home run (0.625) and 27 strikeouts (26.6): the weaker the hitter,
    // the more he strikes out.
    r.SeasonHomeRuns(slot, team) = Round(0.025 * hits);
    r.SeasonStrikeouts(slot, team) = Round(49.1 - 0.9 * hits);
    r.SeasonWalks(slot, team) = 5;
    const PlayerTablesRecord& pt = PlayerTables;
    // The slot range is tested first because it guards the index into the pitchers' batting
    // tables. A record without at-bats leaves the estimate in place.
    if (p >= FirstPitcherSlot && p <= MaxPitcherSlot && pt.PitcherBatAB(p, team) > 0) {
        r.SeasonAtBats(slot, team) = pt.PitcherBatAB(p, team);
        r.SeasonHits(slot, team) = pt.PitcherBatHits(p, team);
        r.SeasonHomeRuns(slot, team) = pt.PitcherBatHomeRuns(p, team);
        r.SeasonWalks(slot, team) = pt.PitcherBatWalks(p, team);
        r.SeasonStrikeouts(slot, team) = pt.PitcherBatStrikeouts(p, team);
    }
    // Read back from the row so that the extra-base hits and RBI fit whichever hits were kept: 20
    // hits give 3 doubles, 0 triples and 8 RBI.
    const int32_t h = r.SeasonHits(slot, team);
    r.SeasonDoubles(slot, team) = Round(0.14 * h);
    r.SeasonTriples(slot, team) = Round(0.02 * h);
    r.SeasonRBI(slot, team) = Round(h / 2.4);

    const char hand = r.BatsThrows(p, team);
    // Only the lower-case codes change sides; the pitcher's own row keeps its code.
    r.BatsThrows(slot, team) = hand == 'r' ? 'L' : hand == 'l' ? 'R' : hand;
    r.DefenseRating(slot, team) = 0;
    r.SeasonSteals(slot, team) = 1;
    r.SeasonCaughtStealing(slot, team) = 1;
    r.Speed(slot, team) = 1;
    r.PositionList(slot, team).Clear();
    r.GamesAtPosition(slot, team).Clear();
}

}  // namespace bb
