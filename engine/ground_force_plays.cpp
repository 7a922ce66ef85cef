// A ground ball with a runner on first: the double play, the force out at
// second or third with its throwing errors, or the throw to first while the
// runners move up.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/bases.h"
#include "engine/fielding.h"
#include "engine/fielding_credits.h"
#include "engine/game_counters.h"
#include "engine/ground_balls.h"
#include "engine/narration.h"
#include "engine/notation.h"
#include "engine/scoring.h"
#include "screen/sound_effects.h"
#include "shared/basic.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"

namespace bb {

namespace {

RosterSlot FirstBaseman() { return FielderAt(3); }
void FieldingLine(std::string_view text) { ShowLine(GameState.id, text); }
void BattingLine(std::string_view text) { ShowLine(GameState.it, text); }
void NameNobody(PlayKey key) { ShowText(key, RosterSlot(), GameState.id); }

// --- Double plays -----------------------------------------------------------

// The runner from second forced at third by the third baseman on the bag, the batter at first.
void ThirdBasemansDoublePlay(const GroundPlay& play) {
    FieldingLine("He steps on the bag for one...");
    NameNobody(kPlayDoublePlayRelay);
    NameNobody(kPlayDoublePlayTurned);
    ClearBase(Base::Second);
    Advance(1, 0, 1);
    AppendNotation("UN-3 DP");
    CreditPutout(play.fielder, 5);
    CreditAssist(play.fielder, 5);
    CreditPutout(FirstBaseman(), 3);
}

// Bases loaded: the runner from third forced at the plate, the catcher's relay gets the batter.
void HomeToFirstDoublePlay(const GroundPlay& play) {
    FieldingLine("They throw to the plate for one...");
    NameNobody(kPlayDoublePlayRelay);
    FieldingLine("OUT! Double Play!");
    ClearBase(Base::Third);
    Advance(1, 1, 0);
    AppendNotation("-2-3 DP!");
    CreditAssist(play.fielder, play.position);
    const RosterSlot catcher = FielderAt(2);
    CreditPutout(catcher, 2);
    CreditAssist(catcher, 2);
    CreditPutout(FirstBaseman(), 3);
}

// The runner from first out at second, the batter at first; the pivot takes the out at second.
void DoublePlayThroughSecond(const GroundPlay& play, bool unassisted) {
    NameNobody(unassisted ? kPlayDoublePlayUnassisted : kPlayDoublePlayToSecond);
    NameNobody(kPlayDoublePlayRelay);
    NameNobody(kPlayDoublePlayTurned);
    Advance(0, 1, 1);
    ClearBase(Base::First);
    int32_t pivot;
    if (unassisted) {
        pivot = play.position;
        AppendNotation("UN-3 DP");
    } else if (play.position == 5 || play.position == 6) {
        pivot = 4;
        AppendNotation("-4-3 DP");
    } else {
        pivot = 6;
        AppendNotation("-6-3 DP");
    }
    if (!unassisted) CreditAssist(play.fielder, play.position);
    const RosterSlot pivotSlot = FielderAt(pivot);
    CreditPutout(pivotSlot, pivot);
    CreditAssist(pivotSlot, pivot);
    CreditPutout(FirstBaseman(), 3);
}

void MakeDoublePlay(GroundPlay& play) {
    play.trace.Add("4");
    GameStateRecord& g = GameState;
    PlayStateRecord& p = PlayState;
    play.variant = RandomInt(3);
    if (PlaysShown()) {
        if (play.slowRoller) {
            // A weak roller to the middle infielder is seldom up the middle.
            const bool middle = (play.position == 4 && play.variant == 2) || (play.position == 6 && play.variant == 1);
            if (middle && Rnd() < 0.9f) {
                const bool lower = Rnd() < 0.5f;
                play.variant = play.position == 4 ? (lower ? 1 : 3) : (lower ? 2 : 3);
            }
            PlaySoundEffect9();
            ShowRoller(play, 1);
            ShowRoller(play, 2);
        } else {
            PlaySoundEffect9();
            ShowGrounder(play, 1);
        }
    }

    const int32_t outsBefore = g.Outs;
    p.NoRbiOnPlay = true;
    g.Outs += 2;
    CreditPitcherOuts(1);  // the first out is added by the caller
    LineScore.TeamDoublePlays[g.id] += 1;
    g.Ref = Roster.SlotPlayerNo(g.BattingSlot, g.it);
    GameBattingLine.GameGIDP(g.Ref, g.it) += 1;

    const float secondBaseman = Rnd(), shortstop = Rnd(), thirdBaseman = Rnd();
    const bool unassisted = (play.position == 4 && play.variant == 1 && secondBaseman < 0.15f) ||
                            (play.position == 6 && play.variant != 1 && shortstop < 0.2f);
    const bool thirdBasemansDP =
        Occupied(Base::Second) && play.position == 5 && play.variant == 1 && thirdBaseman < 0.3f;

    if (!play.basesLoaded) {
        if (thirdBasemansDP) {
            play.trace.Add("5");
            ThirdBasemansDoublePlay(play);
        } else {
            play.trace.Add("6");
            DoublePlayThroughSecond(play, unassisted);
        }
    } else if ((play.playAtPlate && outsBefore == 0) || play.position == 1) {
        play.trace.Add("6");
        HomeToFirstDoublePlay(play);
    } else {
        play.trace.Add("6");
        DoublePlayThroughSecond(play, unassisted);
    }
    p.NoRbiOnPlay = false;
    FinishGroundBall(play);
}

// --- Force plays ------------------------------------------------------------

// The line the fielder's move gets, by the situation and the kind of force.
std::string_view ForceLine(const GroundPlay& play, bool atThird, bool unassisted) {
    const bool twoOuts = GameState.Outs == 2;
    if (atThird) {
        if (play.concededRun) return "He steps on third...";
        if (play.slowRoller) return "He races to 3rd - steps on the bag...";
        return "He steps on third for the force...";
    }
    if (unassisted) {
        if (play.concededRun || play.slowRoller || twoOuts) return "He steps on 2nd for the force...";
        return "He steps on 2nd for one...";
    }
    if (play.slowRoller && !play.concededRun) return "He fires to second...";
    if (twoOuts && !play.concededRun) return "He flips to 2nd...";
    return {};  // the catalogue's throw to second
}

bool FieldsForceHimself(const GroundPlay& play, bool atThird) {
    if (atThird) return true;
    if (play.position != 4 && play.position != 6) return false;
    const int32_t upTheMiddle = play.position == 4 ? 1 : 2;
    const float r = Rnd();
    return play.slowRoller && play.variant == upTheMiddle ? r < 0.25f : r < 0.15f;
}

// The receiver drops the throw at the base: everybody is safe and moves up.
void ReceiverDropsTheThrow(GroundPlay& play, int32_t receiver) {
    const GameStateRecord& g = GameState;
    PlayStateRecord& p = PlayState;
    const RosterSlot slot = FielderAt(receiver);
    ChargeError(slot, receiver, ErrorCost::CostAnOut);
    ShowText(kPlayDropsTheThrow, slot, g.id);
    BattingLine("Everybody's safe!");
    ShowText(kPlayErrorCharged, slot, g.id);
    const bool errorAdvance = p.ErrorAdvance;
    p.ErrorAdvance = true;
    Advance(1, 1, 1);
    p.ErrorAdvance = errorAdvance;
    PlaceBatter(Base::First, false);
    // The runner who would have been forced is on second by the error: his
    // own pitcher stays charged with him, but his run would be unearned.
    if (Occupied(Base::Second)) {
        const BatSlot runner = RunnerOn(Base::Second);
        ChargeRunner(runner, RosterSlot(std::abs(ResponsibleEntry(runner))), true);
    }
    AppendNotationWithFielder("/E-", receiver);
    CreditPitcherOuts(-1);
    FinishGroundBall(play);
}

void ForceAttempt(GroundPlay& play, bool atThird) {
    play.trace.Add("7");
    const GameStateRecord& g = GameState;
    PlayStateRecord& p = PlayState;
    const int32_t runnersBefore = RunnersOnBase();
    const bool unassisted = FieldsForceHimself(play, atThird);
    const std::string_view line = ForceLine(play, atThird, unassisted);
    if (line.empty())
        NameNobody(kPlayDoublePlayToSecond);
    else
        FieldingLine(line);

    const int32_t receiver = unassisted ? play.position : play.position == 5 || play.position == 6 ? 4 : 6;
    const RosterSlot receiverSlot = FielderAt(receiver);
    const float rr = FieldingRating(receiverSlot);
    if (!unassisted) {
        play.trace.Add("8");
        if (Rnd() > rr + 0.8f * (1 - rr)) {
            ReceiverDropsTheThrow(play, receiver);
            return;
        }
    }

    AddHalfInningOut();
    bool wildRelay = false;
    if (play.concededRun) {
        NameNobody(kPlayDoublePlayRelay);
        BattingLine("SAFE!! He beat it!");
    } else if (play.slowRoller) {
        FieldingLine("OUT on a close play!");
    } else if (g.Outs == 3) {
        BattingLine("Side out!");
    } else if (Rnd() < 0.5f) {
        BattingLine("Force out there -- no play at 1st.");
    } else {
        NameNobody(kPlayDoublePlayRelay);
        wildRelay = Rnd() > rr + 0.6f * (1 - rr);
        if (!wildRelay) {
            BattingLine("Not in time! He beat it.");
        } else {
            FieldingLine("Wild throw! Into the dugout!");
            if (runnersBefore > 1) BattingLine("Everybody gets an extra base!");
        }
    }

    if (atThird) {
        ClearBase(Base::Second);
        Advance(1, 0, 1);
    } else {
        Advance(0, 1, 1);
        ClearBase(Base::First);
    }
    PlaceBatter(Base::First, false);
    if (unassisted) {
        AppendNotation("UN F");
    } else {
        AppendNotationWithFielder("-", receiver);
        AppendNotation(" F");
        CreditAssist(play.fielder, play.position);
    }
    CreditPutout(receiverSlot, receiver);

    if (wildRelay) {
        ChargeError(receiverSlot, receiver, ErrorCost::LetRunnersAdvance);
        const bool errorAdvance = p.ErrorAdvance;
        p.ErrorAdvance = true;
        Advance(1, 1, 1);
        p.ErrorAdvance = errorAdvance;
        AppendNotationWithFielder("/E-", receiver);
    }
    FinishGroundBall(play);
}

// No force is tried: the batter is thrown out at first and the runners move up.
void ThrowToFirst(GroundPlay& play) {
    const GameStateRecord& g = GameState;
    AddHalfInningOut();
    if (g.Outs < 3) FieldingLine("No play at second...");
    if (play.slowRoller) {
        ShowRoller(play, 3);
        ShowRoller(play, 4, true);
    } else {
        ShowGrounder(play, 2);
        ShowGrounder(play, 3, true);
    }
    Advance(1, 1, 1);
    ClearBase(Base::First);
    AppendNotation("-3");
    CreditAssist(play.fielder, play.position);
    CreditPutout(FirstBaseman(), 3);
    play.rewriteChance = 0.67f;
    FinishGroundBall(play);
}

}  // namespace

bool TryDoublePlay(GroundPlay& play) {
    const GameStateRecord& g = GameState;
    const float speed = static_cast<float>(Roster.Speed(g.BattingSlot, g.it));
    float x = std::max((5 + speed) / 17.0f, 0.375f);
    if (StrategyFlags.HitAndRunCalled) x = 1;
    if (StrategyFlags.InfieldInCalled) x = 0.96f;
    if (play.position == 3) x = x + (1 - x) / 2;
    if (play.position == 2) x = 0.99f;
    if (!(Rnd() > x)) return false;
    MakeDoublePlay(play);
    return true;
}

void ForceOrThrowToFirst(GroundPlay& play) {
    play.trace.Add("6");
    const GameStateRecord& g = GameState;
    const float r = Rnd();
    bool atSecond = false, atThird = false;
    if (!StrategyFlags.HitAndRunCalled && !StrategyFlags.InfieldInCalled) {
        if (play.position <= 3) {
            // The catcher, out from behind the plate, never goes for the force.
            atSecond = g.Outs < 2 && (r < 0.4f || play.basesLoaded) && play.position != 2;
        } else {
            atSecond = (g.Outs < 2 && (r < 0.7f || play.basesLoaded)) || (g.Outs == 2 && r < 0.3f);
            if (atSecond && play.position == 5 && Occupied(Base::Second)) {
                const float r2 = Rnd();
                if (r2 < (g.Outs < 2 ? 0.2f : 0.5f)) {
                    atSecond = false;
                    atThird = true;
                }
            }
        }
    }
    if (!atSecond && !atThird && !play.concededRun) {
        ThrowToFirst(play);
        return;
    }
    // The defence that concedes the run takes its force at second when it chose none.
    RewordWeakGrounder(play);
    ForceAttempt(play, atThird);
}

}  // namespace bb
