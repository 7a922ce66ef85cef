// The single: where the ball goes, how far the runners go (the managers'
// calls), the throw on the runners, the batter's extra base on the throw or
// his stretch to a double, and the crediting of the hit.
#include "engine/hits.h"

#include <algorithm>
#include <string>

#include "engine/bases.h"
#include "engine/fielding.h"
#include "engine/fielding_credits.h"
#include "engine/game_counters.h"
#include "engine/narration.h"
#include "engine/notation.h"
#include "engine/out_or_error.h"
#include "engine/play_prompts.h"
#include "engine/plays.h"
#include "engine/scoring.h"
#include "engine/throws.h"
#include "screen/formatting.h"
#include "screen/sound_effects.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"

namespace bb {

namespace {

// The working values of one single.
struct SingleRunners {
    int32_t b1 = 1, b2 = 1;  // bases the runners on first and second move
    int32_t c2 = 0, c1 = 0;  // out chances (per cent) of the runner from second scoring, from first to third
    bool throwToThird = false, holdBatter = false;
};

struct SingleBall {
    bool infieldSingle = false;
    bool wildThrow = false;
    int32_t infielder = 0;  // the fielder of an infield single
};

int32_t SpeedOf(BatSlot runner) { return Roster.Speed(runner.value(), GameState.it); }

void NameBatter(PlayKey key) { ShowText(key, AsRosterSlot(Batter()), GameState.it); }
void NameFielder(PlayKey key, int32_t position) { ShowText(key, FielderAt(position), GameState.id); }

// A ball in the air that falls in front of the outfielder.
void OutfieldSingle(float share) {
    PlayStateRecord& p = PlayState;
    const int32_t fielder = FlyBallFielder(share);
    p.WhoAtPos = fielder;
    if (!PlaysShown()) return;
    const float liner = Rnd();
    if (liner < 0.1f) {
        ShowSound(PlaySoundEffect3);
        NameFielder(PlayDeepFlyKey(1, 2), fielder);
        NameFielder(PlayDeepFlyKey(2, 2), fielder);
        NameFielder(PlayDeepFlyKey(3, 2), fielder);
        NameBatter(kPlayLinerFallsIn);
        NameBatter(kPlayBaseHit);
    } else {
        ShowSound(PlaySoundEffect7);
        const int32_t variant = RandomInt(4);
        NameFielder(PlayOutfieldSingleKey(fielder, 1, variant), fielder);
        if (variant == 2)
            NameBatter(PlayOutfieldSingleKey(fielder, 2, variant));
        else
            NameFielder(PlayOutfieldSingleKey(fielder, 2, variant), fielder);
        NameBatter(PlayOutfieldSingleKey(fielder, 3, variant));
    }
}

// A ground ball: beaten out in the infield, or through to an outfielder.
SingleBall GroundSingle(float share) {
    PlayStateRecord& p = PlayState;
    const int32_t it = GameState.it, id = GameState.id;
    SingleBall ball;
    const int32_t fielder = GroundBallFielder(share);
    p.WhoAtPos = fielder;
    const float infield = Rnd();
    if (infield < 0.25f || fielder <= 2) {
        ball.infieldSingle = true;
        ball.infielder = fielder;
        if (fielder != 3) {
            const float rating = FieldingRating(FielderAt(fielder));
            const float wild = Rnd();
            ball.wildThrow = wild < 0.35f * (1 - rating);
        }
        if (PlaysShown()) {
            const float u = Rnd();
            int32_t variant = u < 0.15f ? 1 : u < 0.3f ? 2 : 4;
            if (fielder == 1) variant = 4;
            ShowSound(variant == 4 ? PlaySoundEffect8 : PlaySoundEffect9);
            for (int32_t step = 1; step <= 3; ++step) NameFielder(PlayRollerKey(fielder, step, variant), fielder);
            ShowText(kPlayBeatsTheThrow, RosterSlot(), it);
            if (ball.wildThrow) {
                ShowLine(id, "Wild throw! Into the dugout!");
                if (RunnersOnBase() > 0) ShowLine(id, "Everybody gets an extra base!");
                ShowLine(id, "The hitter will wind up on second.");
                ShowLine(id, "Score that one: a hit and an error.");
            } else {
                ShowText(kPlayInfieldHit, RosterSlot(), it);
            }
        }
        return ball;
    }

    // Through the infield. Which side of the bag it goes decides who picks it up.
    const float side = Rnd();
    const int32_t variant = side < 0.5f ? 1 : 2;
    if (PlaysShown()) {
        NameFielder(PlayRollerKey(fielder, 1, variant), fielder);
        ShowSound(PlaySoundEffect9);
        const float through = Rnd();
        if (through < 0.6f) ShowText(kPlayThroughTheInfield, RosterSlot(), it);
        ShowTickerAndPause(1000);
        NameBatter(kPlayBaseHit);
    }
    const bool upTheMiddle = (fielder == 4 && variant == 1) || (fielder == 6 && variant == 2);
    p.WhoAtPos = BackingOutfielder(fielder, upTheMiddle);
    return ball;
}

// On an infield single or a hit-and-run the runners need no decision.
void RunnersWithoutDecision(SingleRunners& run, bool infieldSingle) {
    if (!StrategyFlags.HitAndRunCalled) return;
    const float go = Rnd();
    if (go < (infieldSingle ? 0.33f : 0.9f)) run.b1 = run.b2 = 2;
}

// The defence's choice when the runner from second would score a run that
// does not yet tie the game.
void DefenceDecides(SingleRunners& run) {
    const int32_t comingIn = 1 + (Occupied(Base::Third) ? 1 : 0);
    if (!Occupied(Base::Second) || RunsBehind() - comingIn <= 0) return;
    const BatSlot second = RunnerOn(Base::Second);
    bool chosen;
    if (Occupied(Base::First)) {
        // Throw to third on the runner from first instead of home.
        const BatSlot first = RunnerOn(Base::First);
        if (HumanDefence()) {
            ShowTickerAndPause(1200);
            chosen = AskYes(25, " Defense: Throw to 3rd? [y/N] ");
        } else {
            chosen = SpeedOf(first) < 4 || SpeedOf(second) > SpeedOf(first) + 1;
        }
        if (chosen) {
            run.throwToThird = true;
            run.b2 = 2;
        }
    } else {
        // Concede the run and keep the batter on first.
        if (HumanDefence()) {
            ShowTickerAndPause(1200);
            if (Occupied(Base::Third))
                chosen = AskYes(16, " Defense: Concede runs / Hold batter on 1st? [y/N] ");
            else
                chosen = AskYes(16, " Defense: Concede run / Hold batter on 1st? [y/N] ");
        } else {
            chosen = SpeedOf(Batter()) > 7 || SpeedOf(second) > 6;
        }
        if (chosen) {
            run.holdBatter = true;
            run.b2 = 2;
        }
    }
}

void RunnerOnSecondDecides(SingleRunners& run) {
    const GameStateRecord& g = GameState;
    const BatSlot runner = RunnerOn(Base::Second);
    int32_t p = 4 * SpeedOf(runner) + 60 + (g.Outs == 2 ? 12 : 0);
    p += 7 - RandomInt(13);
    p = std::min(p, 98);
    bool send;
    if (HumanOffence()) {
        send = AskYes(22, WithChance(" Score runner from 2nd? [y/N]  ", p));
    } else {
        int32_t threshold = g.Outs == 0 ? 80 : g.Outs == 1 ? 72 : 68;
        const int32_t tyingRuns = Occupied(Base::Third) ? 2 : 1;
        const int32_t behind = RunsBehind();
        if (g.Outs == 2 && (tyingRuns == behind || tyingRuns == behind + 1)) threshold = 50;
        send = p >= threshold;
        if (send && threshold == 50 && p < 79) {
            // A gamble for the tying or winning run: the trailing runner goes too.
            run.b1 = 2;
            run.c1 = 3;
            if (PlaysShown())
                ShowLine(g.it, "They'll gamble to score " + LastName(Roster.PlayerName(runner.value(), g.it)) + "...");
        }
    }
    if (send) {
        run.b2 = 2;
        run.c2 = 100 - p;
    }
}

void RunnerOnFirstDecides(SingleRunners& run) {
    const GameStateRecord& g = GameState;
    if (Occupied(Base::Second) && run.b2 == 1) {
        // The runner ahead holds at third.
        run.b1 = 1;
        return;
    }
    const BatSlot runner = RunnerOn(Base::First);
    const int32_t fielder = PlayState.WhoAtPos;
    int32_t p = 4 * SpeedOf(runner) + 52 + (g.Outs == 2 ? 12 : 0);
    if (run.throwToThird) p -= 20;
    if (fielder == 7) p -= 8;
    if (fielder == 9) p += 8;
    p += 9 - RandomInt(15);
    p = std::min(p, 98);
    bool send;
    if (HumanOffence())
        send = AskYes(26, WithChance(" Go 1st-to-3rd? [y/N]  ", p));
    else
        send = p >= (g.Outs == 0 ? 88 : g.Outs == 1 ? 70 : 92);
    if (send) {
        run.b1 = 2;
        run.c1 = 100 - p;
    }
}

// The batter takes second on the throw.
void BatterMovesUp() {
    ClearBase(Base::First);
    PutRunner(Base::Second, Batter());
}

// A late, close game: a human may send the batter on to second.
void StretchToDouble() {
    const GameStateRecord& g = GameState;
    PlayStateRecord& p = PlayState;
    const int32_t tyingRuns = Occupied(Base::Third) ? 2 : 1;
    const int32_t behind = RunsBehind();
    if (!HumanOffence() || RunnerOn(Base::First) != Batter() || Occupied(Base::Second) ||
        g.Inning <= ConfigSettings.ScheduledInnings - 4 || (tyingRuns != behind && tyingRuns != behind + 1))
        return;
    const int32_t chance = 5 * SpeedOf(Batter()) + 30;
    if (!AskYes(23, WithChance(" Stretch hit to a double? [y/N]  ", chance))) return;
    NameBatter(kPlayStretchForDouble);
    NameBatter(kPlayThrowComing);
    const int32_t outfielder = p.WhoAtPos;
    const float safe = Rnd();
    if (safe < chance / 100.0f) {
        if (!p.ErrorAdvance) {
            GameBattingLine.GameDoubles(g.Ref, g.it) += 1;
            if (PitcherIsLeftHanded())
                GameBattingLine.GameDoublesVsLeft(g.Ref, g.it) += 1;
            else
                GameBattingLine.GameDoublesVsRight(g.Ref, g.it) += 1;
            GamePitchingLine.GameDoublesAllowed(g.ip, g.id) += 1;
            SetNotation("2B");
        }
        NameBatter(kPlaySafe);
        NameBatter(kPlayStretchMade);
        BatterMovesUp();
        return;
    }
    CreditPitcherOuts(1);
    NameBatter(kPlayOutStretchingAtSecond);
    const int32_t cover = outfielder == 7 ? 4 : 6;
    CreditAssist(FielderAt(outfielder), outfielder);
    CreditPutout(FielderAt(cover), cover);
    p.RunnerOutNotation.assign(1, PositionDigit(outfielder));
    p.RunnerOutNotation += '-';
    p.RunnerOutNotation += PositionDigit(cover);
    p.RunnerOutBase = 2;
    p.RunnerOutPlayer = g.Ref;
    AddHalfInningOut();
    ClearBase(Base::First);
}

}  // namespace

int32_t BackingOutfielder(int32_t position, bool upTheMiddle) {
    if (upTheMiddle) return 8;
    switch (position) {
        case 5:
        case 6: return 7;
        case 1:
        case 2: return 8;
        case 3:
        case 4: return 9;
        default: return position;
    }
}

void HitSingle() {
    const GameStateRecord& g = GameState;
    PlayStateRecord& p = PlayState;
    const bool misplayed = p.ErrorAdvance;
    SingleRunners run;
    SingleBall ball;

    // The ball, and how far the runners go.
    bool decided = false;
    if (misplayed) {
        ShowSound(PlaySoundEffect9);
        if (p.InfieldHit || p.ReachedOnError) {
            run.b1 = run.b2 = p.ReachedOnError ? 2 : 1;
            decided = true;
        } else {
            // Through to the outfield: the outfielder behind picks it up.
            p.FirstFielder = p.WhoAtPos;
            p.WhoAtPos = BackingOutfielder(p.WhoAtPos, false);
        }
    } else {
        const float share = LeftSideShare();
        const float air = Rnd();
        if (air < 0.6f)
            OutfieldSingle(share);
        else
            ball = GroundSingle(share);
    }
    if (!decided) {
        if (ball.infieldSingle || StrategyFlags.HitAndRunCalled) {
            RunnersWithoutDecision(run, ball.infieldSingle);
        } else {
            DefenceDecides(run);
            if (Occupied(Base::Second) && !run.throwToThird && !run.holdBatter) RunnerOnSecondDecides(run);
            if (Occupied(Base::First)) RunnerOnFirstDecides(run);
        }
    }

    // The runners go, and the throw.
    if (PlaysShown() && Occupied(Base::Third)) AnnounceRunScores(RunnerOn(Base::Third));
    bool runnerOut = false, mayTakeSecond = false;
    if (Occupied(Base::First) || Occupied(Base::Second)) {
        const bool fromSecond = Occupied(Base::Second);
        THROWOUT(run.b1, run.b2, run.c2, run.c1, run.throwToThird, run.holdBatter);
        runnerOut = p.RunnerOutPlayer != 0;
        mayTakeSecond = fromSecond && run.b2 == 2 && !runnerOut && !run.holdBatter;
    }
    Advance(run.b1, run.b2, 1);
    if (runnerOut) AddHalfInningOut();

    // The batter to first.
    PlaceBatter(Base::First, misplayed);
    if (misplayed) {
        if (p.InfieldHit || p.ReachedOnError) return;
    } else {
        CreditHit();
        SetNotation("1B");
        if (ball.infieldSingle) {
            if (ball.wildThrow) {
                // Into the dugout: a hit and an error, everybody one base more.
                const int32_t f = ball.infielder;
                ChargeError(FielderAt(f), f, ErrorCost::LetRunnersAdvance);
                p.ErrorAdvance = true;
                Advance(1, 1, 1);
                p.ErrorAdvance = false;
                AppendNotationWithFielder("/E-", f);
            }
            return;
        }
    }

    // The batter takes second on the throw; or, with nobody put out, the
    // outfielder may misplay the ball or the batter stretch the hit.
    if ((runnerOut || mayTakeSecond) && !Occupied(Base::Second)) {
        const int32_t jump = RandomInt(10);
        if (jump + SpeedOf(Batter()) > 12) {
            BatterMovesUp();
            ShowLine(g.it, "Runner moves up on the throw.");
        }
    } else if (!runnerOut) {
        FieldingErrorCheck(p.WhoAtPos);
        if (!p.ErrorCommitted) StretchToDouble();
    }
}

}  // namespace bb
