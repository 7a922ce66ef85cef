// Plain forms of the ground-ball, fly-ball and hit plays, so that a whole
// plate appearance can be played while their full forms are being written.
// Each keeps the rules every play keeps: an out is an out, a hit moves the
// runners by its bases through Advance, the batter reaches the base of his
// hit, and a misplayed ball credits no hit and leaves the batter's run unearned.
#include <string>
#include <string_view>

#include "engine/bases.h"
#include "engine/fielding.h"
#include "engine/fielding_credits.h"
#include "engine/game_counters.h"
#include "engine/narration.h"
#include "engine/notation.h"
#include "engine/plays.h"
#include "engine/scoring.h"
#include "screen/formatting.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"

namespace bb {

void Ground() {
    // The batter is thrown out at first; the runners hold.
    const int32_t position = PlayState.WhoAtPos;
    AddHalfInningOut();
    if (position == 3) {
        AppendNotation("UN");
    } else {
        AppendNotation("-3");
        CreditAssist(FielderAt(position), position);
    }
    CreditPutout(FielderAt(3), 3);
}

void FLY(bool lineDrive, bool deep, bool quickTag, std::string_view variant) {
    (void)lineDrive;
    (void)deep;
    (void)quickTag;
    (void)variant;
    AddHalfInningOut();
}

void HitSingle() {
    PlayStateRecord& p = PlayState;
    if (p.ErrorAdvance) {
        const int32_t bases = p.ReachedOnError ? 2 : 1;
        Advance(bases, bases, 1);
        PlaceBatter(Base::First, true);
        return;
    }
    Advance(1, 1, 1);
    PlaceBatter(Base::First, false);
    CreditHit();
    SetNotation("1B");
}

void HitDouble() {
    const GameStateRecord& g = GameState;
    Advance(2, 2, 1);
    if (PlayState.ErrorAdvance) {
        PlaceBatter(Base::Second, true);
        return;
    }
    PlaceBatter(Base::Second, false);
    CreditHit();
    GameBattingLine.GameDoubles(g.Ref, g.it) += 1;
    if (PitcherIsLeftHanded())
        GameBattingLine.GameDoublesVsLeft(g.Ref, g.it) += 1;
    else
        GameBattingLine.GameDoublesVsRight(g.Ref, g.it) += 1;
    GamePitchingLine.GameDoublesAllowed(g.ip, g.id) += 1;
    SetNotation("2B");
}

void HitTriple() {
    const GameStateRecord& g = GameState;
    PlayState.WhoAtPos = FlyBallFielder(LeftSideShare());
    Advance(3, 2, 1);
    PlaceBatter(Base::Third, false);
    CreditHit();
    GameBattingLine.GameTriples(g.Ref, g.it) += 1;
    if (PitcherIsLeftHanded())
        GameBattingLine.GameTriplesVsLeft(g.Ref, g.it) += 1;
    else
        GameBattingLine.GameTriplesVsRight(g.Ref, g.it) += 1;
    GamePitchingLine.GameTriplesAllowed(g.ip, g.id) += 1;
    SetNotation("3B");
}

void HomeRun() {
    const GameStateRecord& g = GameState;
    PlayState.WhoAtPos = FlyBallFielder(LeftSideShare());
    PlayState.HomeRunHit = true;
    Advance(3, 2, 1);
    ScoreHomeRunBatter();
    GamePitchingLine.GameHomeRunsAllowed(g.ip, g.id) += 1;
    CreditHit();
    GameBattingLine.GameHomeRuns(g.Ref, g.it) += 1;
    if (PitcherIsLeftHanded())
        GameBattingLine.GameHomeRunsVsLeft(g.Ref, g.it) += 1;
    else
        GameBattingLine.GameHomeRunsVsRight(g.Ref, g.it) += 1;
    SetNotation("HR");
    AlwaysLine(g.id, "Home Run by " + FullName(Roster.PlayerName(g.BattingSlot, g.it)));
}

}  // namespace bb
