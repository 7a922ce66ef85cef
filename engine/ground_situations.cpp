// A ground ball fielded cleanly by an infielder: where the defence throws by
// the base state, the outs, the score and the inning, the plays at the plate
// and at first, the first baseman's drop, and the notation rewrites at the end.
#include <string>

#include "engine/bases.h"
#include "engine/error_trap.h"
#include "engine/fielding.h"
#include "engine/fielding_credits.h"
#include "engine/ground_balls.h"
#include "engine/narration.h"
#include "engine/notation.h"
#include "engine/plays.h"
#include "engine/scoring.h"
#include "screen/console_output.h"
#include "screen/sound_effects.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr float kSlowRollerChance = 0.11f;

RosterSlot FirstBaseman() { return FielderAt(3); }
RosterSlot RunnerSlot(Base base) { return AsRosterSlot(RunnerOn(base)); }
void NameNobody(PlayKey key, int32_t team) { ShowText(key, RosterSlot(), team); }
void NameBatter(PlayKey key) { ShowText(key, AsRosterSlot(Batter()), GameState.it); }

GroundPlay StartGroundBall() {
    const GameStateRecord& g = GameState;
    GroundPlay play;
    play.position = PlayState.WhoAtPos;
    play.fielder = FielderAt(play.position);
    play.slowRoller = Rnd() < kSlowRollerChance;
    play.basesLoaded = BasesLoaded();
    play.pullBonus = play.position == 1 || play.position == 3 || play.position == 5 ? 0 : 10;
    const int32_t lead = LineScore.TeamRuns[g.id] - LineScore.TeamRuns[g.it];
    play.playAtPlate =
        Occupied(Base::Third) && lead < 2 && lead > -4 && g.Inning > ConfigSettings.ScheduledInnings + lead - 3;
    if (Occupied(Base::Third)) {
        const int32_t speed = Roster.Speed(RunnerOn(Base::Third).value(), g.it);
        // The flag counts -1 when set: the infield in holds the runner back.
        const int32_t infieldIn = StrategyFlags.InfieldInCalled ? -1 : 0;
        play.goScore = speed + play.pullBonus + 10 * infieldIn + 5 * g.Outs + RandomInt(5);
    }
    play.variant = RandomInt(4);
    return play;
}

// --- The first baseman's check ---------------------------------------------

// Before a throw to first: the first baseman may drop it, unless he fielded
// the ball himself.
bool FirstBasemanDrops(GroundPlay& play) {
    const std::string& notation = PlayState.ScoringNotation;
    if (!notation.empty() && notation[0] == '3') return false;
    play.trace.Add("DFB");
    const float r = FieldingRating(FirstBaseman());
    return Rnd() > r + 0.9f * (1 - r);
}

void ShowFirstBasemanError() {
    ShowText(kPlayDropsTheThrow, FirstBaseman(), GameState.id);
    ShowText(kPlayErrorCharged, FirstBaseman(), GameState.id);
}

// Everybody moves up and the batter is on first, unearned; the error cost the out.
void FirstBasemanError() {
    PlayStateRecord& p = PlayState;
    p.ErrorAdvance = true;
    ChargeError(FirstBaseman(), 3, ErrorCost::CostAnOut);
    Advance(1, 1, 1);
    p.ErrorAdvance = false;
    PlaceBatter(Base::First, true);
    AppendNotation("/E-3");
    CreditPitcherOuts(-1);
}

// The batter out at first on the fielder's throw.
void BatterOutAtFirst(const GroundPlay& play) {
    AddHalfInningOut();
    AppendNotation("-3");
    CreditAssist(play.fielder, play.position);
    CreditPutout(FirstBaseman(), 3);
}

// --- Plays at the plate and at first ---------------------------------------

// The runner from third is out at the plate (catcher's putout) and the batter is safe at first.
void RunnerOutAtThePlate(GroundPlay& play, const char* notation) {
    ClearBase(Base::Third);
    AddHalfInningOut();
    Advance(1, 1, 0);
    PlaceBatter(Base::First, false);
    AppendNotation(notation);
    CreditAssist(play.fielder, play.position);
    CreditPutout(FielderAt(2), 2);
    FinishGroundBall(play);
}

// Bases loaded: the force at home, the batter on first.
void ForceAtHome(GroundPlay& play) {
    play.trace.Add("0");
    const int32_t id = GameState.id;
    NameNobody(kPlayThrowHomeForForce, id);
    NameNobody(kPlayForceOutAtHome, id);
    NameBatter(kPlayBatterSafeAtFirst);
    RunnerOutAtThePlate(play, "-2 FO");
}

// The runner on third goes and is thrown out at the plate; the batter reaches on the fielder's choice.
void OutAtHome(GroundPlay& play) {
    play.trace.Add("1");
    const GameStateRecord& g = GameState;
    const RosterSlot runner = RunnerSlot(Base::Third);
    ShowText(kPlayRunnerBreaksForHome, runner, g.it);
    NameNobody(kPlayThrowHome, g.id);
    ShowText(kPlayOutAtHome, runner, g.it);
    RunnerOutAtThePlate(play, "-2 FC");
}

// The runner on third beats the throw home; nobody is out.
void SafeAtHome(GroundPlay& play) {
    play.trace.Add("2");
    const GameStateRecord& g = GameState;
    ShowText(kPlayRunnerBreaksForHome, RunnerSlot(Base::Third), g.it);
    NameNobody(kPlayThrowHome, g.id);
    NameNobody(kPlaySafeAtHome, g.it);
    NameBatter(kPlayBatterSafeAtFirst);
    Advance(1, 1, 1);
    PlaceBatter(Base::First, false);
    CreditPitcherOuts(-1);
    SetNotation("Safe on FC");
    FinishGroundBall(play);
}

// The defence lets the runner on third score and takes the out at first.
void RunScoresOnTheOut(GroundPlay& play, bool firstBasemanDrops) {
    play.trace.Add("3");
    NameNobody(kPlayConcedeRun, GameState.id);
    if (firstBasemanDrops) {
        ShowFirstBasemanError();
        FirstBasemanError();
        FinishGroundBall(play);
        return;
    }
    ShowGrounder(play, 3, true);
    AddHalfInningOut();
    Advance(1, 1, 1);
    AppendNotation("-3");
    CreditAssist(play.fielder, play.position);
    CreditPutout(FirstBaseman(), 3);
    play.rewriteChance = 0.75f;
    FinishGroundBall(play);
}

// The batter is thrown out at first while the runner on third holds (with
// two outs he does not even try); a runner on first takes the open second.
void OutAtFirstRunnerHolds(GroundPlay& play, bool firstBasemanDrops) {
    play.trace.Add("9");
    const GameStateRecord& g = GameState;
    if (g.Outs < 2) ShowText(kPlayRunnerHoldsAtThird, RunnerSlot(Base::Third), g.it);
    ShowGrounder(play, 2);
    if (firstBasemanDrops) {
        ShowFirstBasemanError();
        FirstBasemanError();
        FinishGroundBall(play);
        return;
    }
    ShowGrounder(play, 3, true);
    AddHalfInningOut();
    if (Occupied(Base::First) && !Occupied(Base::Second)) Advance(1, 0, 0);
    AppendNotation("-3");
    CreditAssist(play.fielder, play.position);
    CreditPutout(FirstBaseman(), 3);
    play.rewriteChance = 0.85f;
    FinishGroundBall(play);
}

// --- The branches by base state --------------------------------------------

// Bases empty or a runner on second only: the batter is thrown out at first.
void NobodyOnFirstOrThird(GroundPlay& play) {
    play.trace.Add("2");
    const bool drops = FirstBasemanDrops(play);
    ShowGrounderSound(play);
    if (play.slowRoller) {
        for (int32_t step = 1; step <= 3; ++step) ShowRoller(play, step);
        if (!drops) ShowRoller(play, 4);
    } else {
        ShowGrounder(play, 1);
        ShowGrounder(play, 2);
        if (!drops) ShowGrounder(play, 3, true);
    }
    if (drops) {
        ShowFirstBasemanError();
        FirstBasemanError();
        FinishGroundBall(play);
        return;
    }
    BatterOutAtFirst(play);
    // A ball to the right side lets the runner on second move up.
    if (Occupied(Base::Second) && (play.position == 3 || play.position == 4)) Advance(0, 1, 0);
    play.rewriteChance = 0.67f;
    FinishGroundBall(play);
}

// A runner on third and first base empty: will he go home?
void RunnerOnThird(GroundPlay& play, bool announce) {
    play.trace.Add("3");
    const GameStateRecord& g = GameState;
    if (announce) {
        ShowSound(PlaySoundEffect9);
        ShowGrounder(play, 1);
    }
    if (g.Outs == 2 || play.goScore < 18) {
        const bool drops = FirstBasemanDrops(play);
        OutAtFirstRunnerHolds(play, drops);
        return;
    }
    if (StrategyFlags.InfieldInCalled) {
        OutAtHome(play);
        return;
    }
    if (play.playAtPlate) {
        if (play.pullBonus + RandomInt(5) > 12)
            SafeAtHome(play);
        else
            OutAtHome(play);
        return;
    }
    const bool drops = FirstBasemanDrops(play);
    RunScoresOnTheOut(play, drops);
}

// A runner on first: a double play, a force, a play at the plate or the throw to first.
void RunnerOnFirst(GroundPlay& play) {
    play.trace.Add("4");
    const GameStateRecord& g = GameState;
    const bool infieldIn = StrategyFlags.InfieldInCalled;
    if (Occupied(Base::Third) && !Occupied(Base::Second) && g.Outs == 0 && (infieldIn || play.playAtPlate)) {
        RunnerOnThird(play, true);
        return;
    }
    if (g.Outs < 2 && TryDoublePlay(play)) return;
    play.trace.Add("5");

    if (play.slowRoller) {
        const float r = Rnd();
        play.variant = r < 0.25f ? 1 : r < 0.5f ? 2 : 4;
    }
    ShowGrounderSound(play);
    if (play.slowRoller) {
        ShowRoller(play, 1);
        ShowRoller(play, 2);
    } else {
        ShowGrounder(play, 1);
    }

    if (g.Outs < 2 && (infieldIn || play.playAtPlate)) {
        if (play.basesLoaded && g.Outs == 0) {
            if (infieldIn || play.pullBonus + RandomInt(5) <= 12)
                ForceAtHome(play);
            else
                SafeAtHome(play);
            return;
        }
        if (play.basesLoaded) {
            if (infieldIn) {
                ForceAtHome(play);
                return;
            }
            const float r = Rnd();
            const float forceHome = play.pullBonus == 0 ? 0.95f : 0.78f;
            const float safeHome = play.pullBonus == 0 ? 0.95f : 0.82f;
            if (r < forceHome) {
                ForceAtHome(play);
            } else if (r < safeHome) {
                SafeAtHome(play);
            } else {
                play.concededRun = true;
                ForceOrThrowToFirst(play);
            }
            return;
        }
        if (Occupied(Base::Third)) {
            RunnerOnThird(play, false);
            return;
        }
    }
    ForceOrThrowToFirst(play);
}

void PlayGroundBall(GroundPlay& play) {
    if (!Occupied(Base::First) && !Occupied(Base::Third))
        NobodyOnFirstOrThird(play);
    else if (!Occupied(Base::First))
        RunnerOnThird(play, true);
    else
        RunnerOnFirst(play);
}

// Any of the second to fourth pending lines tells of the first baseman's flip to the pitcher.
bool FlipToPitcherTold() {
    const PlayByPlayRecord& q = PlayByPlay;
    for (int32_t i = 2; i <= 4 && i <= q.PlayTextCount; ++i)
        if (InStr(UCase(q.PlayByPlayLines[i]), "HE FLIPS") > 0) return true;
    return false;
}

}  // namespace

// --- Shared by both halves of the play -------------------------------------

void ShowGrounder(const GroundPlay& play, int32_t step, bool nameBatter) {
    if (!PlaysShown()) return;
    if (nameBatter)
        NameBatter(PlayGrounderKey(play.position, step));
    else
        ShowText(PlayGrounderKey(play.position, step), play.fielder, GameState.id);
}

void ShowRoller(const GroundPlay& play, int32_t step, bool nameBatter) {
    if (!PlaysShown()) return;
    if (nameBatter)
        NameBatter(PlayRollerKey(play.position, step, play.variant));
    else
        ShowText(PlayRollerKey(play.position, step, play.variant), play.fielder, GameState.id);
}

void ShowGrounderSound(const GroundPlay& play) {
    ShowSound(play.slowRoller && play.variant == 4 ? PlaySoundEffect8 : PlaySoundEffect9);
}

void RewordWeakGrounder(GroundPlay& play) {
    if (!PlaysShown() || !play.slowRoller) return;
    play.trace.Add("ChA");
    PlayByPlayRecord& q = PlayByPlay;
    if (q.PlayTextCount < 1) return;
    const std::string first = UCase(q.PlayByPlayLines[1]);
    bool weak = false;
    for (std::string_view word : {"SLOW", "CHOP", "DRIBBLE", "SQUIB", "KNUB", "TAP"})
        if (InStr(first, word) > 0) weak = true;
    if (!weak) return;
    q.PlayTextCount = q.PlayTextCount > 2 ? q.PlayTextCount - 2 : 0;
    play.variant = RandomInt(2);
    ShowRoller(play, 1);
    ShowRoller(play, 2);
}

void FinishGroundBall(GroundPlay& play) {
    play.trace.Add("*999*");
    // Only the first baseman's own out at first is rewritten: he took it
    // unassisted, or flipped to the pitcher covering the bag.
    if (!NotationIs("3-3")) return;
    SetNotation("3UN");
    bool flip;
    if (PlaysShown()) {
        flip = FlipToPitcherTold();
    } else {
        flip = Rnd() > play.rewriteChance;
    }
    if (flip) {
        SetNotation("3-1");
        TakeBackPutout(FirstBaseman(), 3);
        CreditPutout(Pitcher(), 1);
    } else {
        TakeBackAssist(FirstBaseman(), 3);
    }
}

void Ground() {
    GroundPlay play;
    try {
        play = StartGroundBall();
        PlayGroundBall(play);
    } catch (const RunTimeError& e) {
        PrintAt(11, 10, "wag:" + Str(play.fielder.value()) + " WhoAPos:" + Str(PlayState.WhoAtPos),
                ColorSet.NormalAttr);
        PrintAt(12, 10, play.trace.View(), ColorSet.NormalAttr);
        ReportTrappedError("ERROR: Ground ", e, 10, 10);
    }
}

}  // namespace bb
