/*
 * Settles the throw with a single random number, compared with the out chances the caller passes
 * in. THROWOUT draws it and hands it to the routine for a single or a double, which tells the play
 * and, when the number is below the chance, has ThrownOut book the out and clear the runner's
 * base. Runners who are safe or hold are not moved here; they stay on their old bases for the
 * caller. The fielder in WhoAtPos must be set before the call.
 */
#include "engine/throws.h"

#include <string>

#include "engine/bases.h"
#include "engine/error_trap.h"
#include "engine/fielding_credits.h"
#include "engine/narration.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/play_results.h"

namespace bb {

namespace {

constexpr int32_t kHomePlate = 4;  // RunnerOutBase of a runner put out at home

void Name(PlayKey key, BatSlot runner) { ShowText(key, AsRosterSlot(runner), GameState.it); }

// The outfielder's throw beats the runner to the base: the thrower gets the
// assist, the fielder at the base the putout, the pitcher the out.
void ThrownOut(BatSlot runner, Base from, int32_t receiver, int32_t outBase, PlayKey narration) {
    PlayStateRecord& p = PlayState;
    const int32_t thrower = p.WhoAtPos;
    CreditPitcherOuts(1);
    Name(narration, runner);
    p.RunnerOutPlayer = RunnerNumber(runner).value();
    // Position digits with a dash between: a throw from position 8 to the catcher gives "8-2".
    p.RunnerOutNotation.assign(1, PositionDigit(thrower));
    p.RunnerOutNotation += '-';
    p.RunnerOutNotation += PositionDigit(receiver);
    p.RunnerOutBase = outBase;
    CreditAssist(FielderAt(thrower), thrower);
    CreditPutout(FielderAt(receiver), receiver);
    ClearBase(from);
}

// True when runsAhead more runs would put the home team in front in the last scheduled inning or
// later. TeamRuns must not contain those runs yet. A tie is not enough: at 3-3 one run wins, at
// 2-3 it does not.
bool HomeTeamWalksOff(int32_t runsAhead) {
    const GameStateRecord& g = GameState;
    return g.Inning >= ConfigSettings.ScheduledInnings && g.it == 2 &&
           LineScore.TeamRuns[2] + runsAhead > LineScore.TeamRuns[1];
}

void ThrowsOnSingle(float r, int32_t firstBases, int32_t secondBases, int32_t scoreOutChance, int32_t thirdOutChance,
                    bool throwToThird, bool holdBatter) {
    const int32_t it = GameState.it;
    // The winning run scores from third: nobody throws.
    if (Occupied(Base::Third) && HomeTeamWalksOff(1)) return;

    // The lead runner is settled first. If he holds at third or is out at home, the runner on
    // first gets no try for third; that try needs second base empty or its runner safe at home.
    if (Occupied(Base::Second)) {
        const BatSlot runner = RunnerOn(Base::Second);
        if (secondBases != 2) {
            Name(kPlayRunnerHoldsAtThird, runner);
            return;
        }
        if (throwToThird) {
            Name(kPlayThrowGoesToThird, runner);
        } else if (holdBatter) {
            Name(kPlayRunConceded, runner);
        } else {
            Name(kPlayRunnerWavedHome, runner);
            ShowLine(it, "He is....");
        }
        // A chance of 35 means out for r below 0.35. The 0.999 of a hit-and-run is beaten only by
        // a chance of 100, since 99 gives 0.99.
        if (r < scoreOutChance / 100.0f) {
            // The throw home ends the play: nobody throws on the runner from first.
            ThrownOut(runner, Base::Second, 2, kHomePlate, kPlayOutAtHomeOnThrow);
            return;
        }
        // The other two narrations asked no question that needs an answer.
        if (!throwToThird && !holdBatter) Name(kPlaySafe, runner);
        PlayState.RunScoredAnnounced = true;
    }

    if (Occupied(Base::First)) {
        const BatSlot runner = RunnerOn(Base::First);
        if (firstBases != 2) {
            Name(kPlayRunnerHoldsAtSecond, runner);
            return;
        }
        Name(kPlayRunnerTriesForThird, runner);
        // This is the same r that let a runner from second score, so it is already at or above
        // scoreOutChance. With chances of 30 and 40 the second runner is out for r from 0.30 to
        // below 0.40; with 30 and 20 he cannot be.
        const float o = thirdOutChance / 100.0f;
        // The close call reaches 0.15 past the out chance, so it does not give the result away: at
        // 20 per cent it shows below 0.35, but the runner is out only below 0.20.
        if (r < o + 0.15f) {
            Name(kPlayCloseAtThird, runner);
            ShowLine(it, "He is...");
        }
        if (r < o) {
            ThrownOut(runner, Base::First, 5, 3, kPlayOutAtThird);
        } else {
            Name(PlayByPlay.PlayTextCount > 2 ? kPlaySafe : kPlaySafeAtThird, runner);
        }
    }
}

void ThrowsOnDouble(float r, int32_t firstBases, int32_t scoreOutChance) {
    if (!Occupied(Base::First)) return;
    const int32_t it = GameState.it;
    // Runners on second and third count as scoring on a double. If their runs already win the
    // game, the runner from first draws no throw.
    const int32_t ahead = (Occupied(Base::Second) ? 1 : 0) + (Occupied(Base::Third) ? 1 : 0);
    if (HomeTeamWalksOff(ahead)) return;

    const BatSlot runner = RunnerOn(Base::First);
    if (firstBases != 3) {
        Name(kPlayRunnerHoldsAtThird, runner);
        return;
    }
    Name(kPlayRunnerWavedHome, runner);
    ShowLine(it, "He is....");
    if (r < scoreOutChance / 100.0f) {
        ThrownOut(runner, Base::First, 2, kHomePlate, kPlayOutAtHomeOnThrow);
    } else {
        ShowLine(it, "SAFE!");
        PlayState.RunScoredAnnounced = true;
    }
}

}  // namespace

void THROWOUT(int32_t firstBases, int32_t secondBases, int32_t scoreOutChance, int32_t thirdOutChance,
              bool throwToThird, bool holdBatter) {
    try {
        const int32_t kind = PlayResults.HitType;
        // Other hits leave before a random number is drawn.
        if (kind != 1 && kind != 2) return;
        // On a hit-and-run the runners are off with the pitch: they make it
        // unless the throw is all but certain to beat them.
        const float r = StrategyFlags.HitAndRunCalled ? 0.999f : Rnd();
        if (kind == 1)
            ThrowsOnSingle(r, firstBases, secondBases, scoreOutChance, thirdOutChance, throwToThird, holdBatter);
        else
            ThrowsOnDouble(r, firstBases, scoreOutChance);
    } catch (const RunTimeError& e) {
        ReportTrappedError("THROWOUT_Error", e);
    }
}

}  // namespace bb
