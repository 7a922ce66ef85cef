// The bases and their runners, the batter, and the outs, as the play
// procedures see them. The runners live in GameState as batting slots
// (0 = empty base); these accessors give them their type.
//
// Two outs are kept apart on purpose: the outs of the half-inning (`Outs`)
// and the outs credited to the pitcher (`GameOuts`). A play procedure raises
// the first when a batter or runner is retired; the pitcher's count follows
// its own rules (the ball-in-play procedure adds one after the ground-ball and
// fly-ball plays return, and those adjust it), so the two are never raised
// together by one call.
#pragma once

#include <cstdint>

#include "shared/game_state.h"
#include "shared/slots.h"

namespace bb {

enum class Base : int32_t { First = 1, Second = 2, Third = 3 };

// Read several times a play: defined here so that they cost no call.
inline int32_t& BaseField(Base base) {
    GameStateRecord& g = GameState;
    switch (base) {
        case Base::First: return g.RunnerOnFirst;
        case Base::Second: return g.RunnerOnSecond;
        case Base::Third: break;
    }
    return g.RunnerOnThird;
}
inline BatSlot RunnerOn(Base base) { return BatSlot(BaseField(base)); }
inline bool Occupied(Base base) { return BaseField(base) != 0; }
void PutRunner(Base base, BatSlot runner);
void ClearBase(Base base);
bool BasesLoaded();

// The batter at the plate (GameState.BattingSlot) and his player number (Ref).
BatSlot Batter();
PlayerNumber BatterNumber();
// The fielding team's pitcher (ip).
RosterSlot Pitcher();

// Player number of a roster slot of a team, and of a batting slot of the team at bat.
PlayerNumber PlayerInSlot(RosterSlot slot, int32_t team);
PlayerNumber RunnerNumber(BatSlot runner);

// The pitcher charged with a runner. An unearned runner (he reached on an
// error or a misplay) has a negative entry: his run is charged to the pitcher
// but is not earned.
void ChargeRunner(BatSlot runner, RosterSlot pitcher, bool unearned);
int32_t ResponsibleEntry(BatSlot runner);

// Puts the batter on a base and charges him to the current pitcher.
void PlaceBatter(Base base, bool unearned);

// One more out in the half-inning.
void AddHalfInningOut();
// The pitcher's own count of outs recorded (GameOuts of ip), up or down by n.
void CreditPitcherOuts(int32_t n);

}  // namespace bb
