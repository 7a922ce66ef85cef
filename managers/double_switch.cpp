/*
 * Weighs each of the last three batters against the bench players fit for his position and makes
 * the switch that costs the least batting. It goes ahead only without a designated hitter and with
 * the pitcher due among the next three batters, so the new pitcher must already stand in the
 * batting order. On an early return done stays false and the two slot results are left untouched.
 */
#include "managers/double_switch.h"

#include <string>

#include "engine/game_counters.h"
#include "engine/plate_appearance.h"
#include "engine/play_log.h"
#include "engine/roster.h"
#include "managers/lineup_rules.h"
#include "screen/boxes.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"

namespace bb {

namespace {

constexpr int32_t kBenchCandidates = 20;

// Batting slots counted round from 9 to 1.
int32_t Round9(int32_t s) { return Mod(Mod(s - 1, 9) + 9, 9) + 1; }

}  // namespace

void DoubleSwitch(bool& done, int32_t& pitcherSlot, int32_t& benchSlot) {
    done = false;
    if (GameState.DHInUse) return;
    const int32_t team = GameState.id;
    auto& r = Roster;

    int32_t p = 0;
    for (int32_t s = 1; s <= LineupSlots && p == 0; ++s)
        if (r.LineupPosition(s, team) == 1) p = s;
    if (p == 0) {
        MessageBox("ERROR(DoubleSwitch): No Pitcher Found in Lineup|" + TeamInfo.TeamFile[team]);
        return;
    }

    // With the pointer at 8, next is 9: the pitcher must bat 9th, 1st or 2nd, and the last three
    // batters are 8, 7 and 6. He is therefore never one of those three.
    const int32_t next = Round9(TeamState.BattingOrderPointer[team] + 1);
    if (p != next && p != Round9(next + 1) && p != Round9(next + 2)) return;

    // The three who batted last, and for each the bench players who can take
    // his place in the field.
    Table<int32_t, 1, 3> DoubleSwitchSlots;
    for (int32_t i = 1; i <= 3; ++i) DoubleSwitchSlots[i] = Round9(next - i);

    float best = 999;
    int32_t bestS = 0, bestB = 0, bestQ = 0;
    for (int32_t i = 1; i <= 3; ++i) {
        const int32_t s = DoubleSwitchSlots[i];
        const float v = BatterOPS(RosterSlot(s), team);
        const int32_t q = r.LineupPosition(s, team);
        Table<int32_t, 1, kBenchCandidates> DoubleSwitchBench;
        int32_t n = 0;
        for (int32_t b = TeamInfo.LastPitcherSlot[team] + 1; b <= RosterSlots && n < kBenchCandidates; ++b) {
            if (r.OutOfGame(b, team) || !IsSet(r.PlayerName(b, team))) continue;
            if (!CanPlay(b, team, q) || PitchedInGame(r.PlayerName(b, team), team)) continue;
            DoubleSwitchBench[++n] = b;
        }
        for (int32_t j = 1; j <= n; ++j) {
            const int32_t b = DoubleSwitchBench[j];
            // The random shift moves in steps of 0.02. The smallest loss wins: .700 giving way to
            // .720 is -.020 and beats .800 giving way to .750. On a tie the first pair found
            // stays.
            const float w = BatterOPS(RosterSlot(b), team) + static_cast<float>(6 - RandomInt(11)) / 50.0f;
            if (v - w < best) {
                best = v - w;
                bestS = s;
                bestB = b;
                bestQ = q;
            }
        }
    }
    if (bestS == 0) return;

    const int32_t s = bestS, b = bestB, q = bestQ;
    LogPlay(
        0, 0, "X",
        "[SUB]" + ShortName(b, team) + "(" + RTrim(StartupTables.PositionAbbrev[q]) + ") for " + ShortName(s, team));
    // The replaced fielder now sits in bench slot b. The newcomer gets position q while he is
    // still in slot s, because the next switch moves him to p and the pitcher to s.
    PlayerSwitch(s, b, team);
    r.OutOfGame(b, team) = true;
    r.LineupPosition(s, team) = q;
    PlayerSwitch(s, p, team);

    // Slot p loses its latest entry before the newcomer's is added; slot s only gains the
    // pitcher's.
    DropLastSlotHistory(p, team);
    AppendSlotHistory(p, team, r.SlotPlayerNo(p, team));
    AppendSlotHistory(s, team, r.SlotPlayerNo(s, team));

    LogPlay(0, 0, "X", "[DBL-SW]" + ShortName(p, team) + " bats #" + LTrim(Str(p)));
    LogPlay(0, 0, "X", "        " + ShortName(s, team) + " bats #" + LTrim(Str(s)));
    done = true;
    pitcherSlot = p;
    benchSlot = b;
}

}  // namespace bb
