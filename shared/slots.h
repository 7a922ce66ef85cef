// The three numbers that name a player in a game, as distinct types, so that
// one can never be passed where another is meant:
//  - BatSlot: a place in the batting order, 1..9 (0 = nobody: an empty base);
//  - RosterSlot: a row of the Roster, 1..51 (slots 1-9 are the batting order,
//    the pitchers follow from slot 10);
//  - PlayerNumber: the player's row in the team file, fixed for the game; the
//    in-game counters are kept by it.
// The roster tables keep plain int32_t indices; convert at that boundary with
// value() and the explicit constructors.
#pragma once

#include <compare>
#include <cstdint>

namespace bb {

template <class Tag>
class SlotNumber {
public:
    constexpr SlotNumber() = default;
    constexpr explicit SlotNumber(int32_t v) : v_(v) {}
    constexpr int32_t value() const { return v_; }
    constexpr bool IsNone() const { return v_ == 0; }
    friend constexpr auto operator<=>(SlotNumber, SlotNumber) = default;

private:
    int32_t v_ = 0;
};

using BatSlot = SlotNumber<struct BatSlotTag>;
using RosterSlot = SlotNumber<struct RosterSlotTag>;
using PlayerNumber = SlotNumber<struct PlayerNumberTag>;

// The batting order is roster slots 1-9: a batting slot is the roster slot of
// the same number.
constexpr RosterSlot AsRosterSlot(BatSlot b) { return RosterSlot(b.value()); }

// A pitcher never changes slot, so his roster slot is his player number
// (pitchers 10..35); every per-pitcher counter is indexed by it.
constexpr PlayerNumber PitcherNumber(RosterSlot pitcher) { return PlayerNumber(pitcher.value()); }

}  // namespace bb
