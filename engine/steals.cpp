/*
 * Plays out a steal ordered by the team at bat. STEAL runs Attempt inside an error trap and then
 * takes the plate appearance back. Attempt makes one random draw and hands it down: with a runner
 * on third StealOfHome uses it, otherwise StealAttempt sends the lead runner against the odds from
 * StealChance. StealOfHome falls back on StealAttempt when a double steal is declined. The bases
 * are shared with Advance, so it matters whether a credit is given before or after the runners
 * move.
 */
#include "engine/steals.h"

#include <algorithm>
#include <string>

#include "engine/bases.h"
#include "engine/error_trap.h"
#include "engine/fielding.h"
#include "engine/fielding_credits.h"
#include "engine/game_counters.h"
#include "engine/narration.h"
#include "engine/play_log.h"
#include "engine/play_prompts.h"
#include "engine/scoring.h"
#include "screen/boxes.h"
#include "shared/basic.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// Both ways of being caught, in StealAttempt and in StealOfHome, put this into ForcedPlayCode; a
// successful steal leaves that field alone.
constexpr int32_t kCaughtStealingCode = 90;

// Home is no target here, because StealOfHome works out its own odds without StealChance.
enum class Target { Second, Third };

// Runners are looked up in the team at bat (it), the catcher in the fielding team (id).
void NameRunner(PlayKey key, BatSlot runner) { ShowText(key, AsRosterSlot(runner), GameState.it); }
void NameCatcher(PlayKey key, RosterSlot catcher) { ShowText(key, catcher, GameState.id); }

void CreditSteal(BatSlot runner) { GameBattingLine.GameStolenBases(RunnerNumber(runner).value(), GameState.it) += 1; }
// The code is "6" for a stolen base; for a runner who is caught it is the base he was going for,
// with "4" for home.
void LogSteal(BatSlot runner, std::string_view code, std::string_view text) {
    LogPlay(GameState.it, RunnerNumber(runner).value(), code, text);
}

// The manager of the team at bat agrees to send the second runner too; the
// computer says yes with the given chance.
bool DoubleStealAgreed(float computerChance) {
    if (HumanOffence()) {
        int32_t key = 0;
        PopupBox(ScreenLayout.OriginRow + 10, ScreenLayout.OriginCol + 30, " Attempt double steal? [y/N]",
                 ColorSet.PromptAttr, 0, key);
        return key == 'Y' || key == 'y';
    }
    // With 0.75 the computer agrees about three times in four, with 0.1 about once in ten.
    const float yes = Rnd();
    return yes < computerChance;
}

// The batter's hand decides who covers second: the second baseman against a
// right-handed batter, the shortstop otherwise.
int32_t SecondBaseCover() { return Roster.BatsThrows(GameState.BattingSlot, GameState.it) == 'R' ? 4 : 6; }

// The runner's chance of stealing the base, from his season record, the
// pitcher's hand and a pitch-out.
float StealChance(BatSlot stealer, Target target) {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    EngineDiagnosticsRecord& d = EngineDiagnostics;
    const int32_t s = stealer.value();
    float p;
    if (TeamInfo.TeamStealColumns[g.it] == 0) {
        p = r.Speed(s, g.it) / 10.0f;
    } else {
        // This total tells whether the file has caught-stealing figures at all. Pitchers are left
        // out because the team loader counts the same field as saves for them.
        int32_t lineupCaught = 0;
        for (int32_t slot = 1; slot <= LineupSlots; ++slot)
            if (r.LineupPosition(slot, g.it) > 1) lineupCaught += r.SeasonCaughtStealing(slot, g.it);
        const int32_t sb = r.SeasonSteals(s, g.it);
        // A file without caught-stealing figures: about one caught for every
        // four steals.
        const int32_t cs = lineupCaught != 0 ? r.SeasonCaughtStealing(s, g.it) : Round(0.27 * sb);
        // Without caught-stealing figures, 20 steals give Round(5.4) = 5 times caught, so p
        // becomes 20 / 25 = 0.8.
        const int32_t tries = sb + cs;
        if (tries > 10) {
            p = static_cast<float>(sb) / tries;
        } else if (tries >= 1) {
            // Ten tries or fewer prove little, so the rate is held between 0.2 and 0.7: 3 steals
            // in 3 tries count as 0.7, not 1.
            p = std::clamp(static_cast<float>(sb) / tries, 0.2f, 0.7f);
            if (r.LineupPosition(s, g.it) == 1) p = 0.6f;
        } else {
            p = 0.6f;
        }
    }

    float m = 1.0f;
    if (!StrategyFlags.PitchOutCalled) {
        d.DiagNoPitchOut += 1;
        // The hand works in opposite ways for the two bases: a left-hander holds down steals of
        // second, a right-hander steals of third. A p of 0.7 becomes 0.588 against the hindering
        // hand and 0.714 otherwise.
        const char hand = UChar(r.BatsThrows(g.ip, g.id));
        if (target == Target::Second)
            m = hand == 'L' ? 0.84f : 1.02f;
        else
            m = hand == 'R' ? 0.84f : 1.02f;
    } else {
        // A pitch-out cuts 0.4 to 0.128 and, by the curve, 0.8 to about 0.475. The two rules
        // nearly meet at 0.5, around 0.16. The division is reached only with p at 0.5 or more, so
        // it cannot meet a zero.
        if (p < 0.5f) {
            m = 0.32f;
        } else {
            const float c = 0.567f - 1.987f * p + 2.34f * p * p;
            m = c / p;
        }
        if (p < 0.4f)
            d.DiagStealUnder40 += 1;
        else if (p < 0.5f)
            d.DiagSteal40 += 1;
        else if (p < 0.6f)
            d.DiagSteal50 += 1;
        else if (p < 0.7f)
            d.DiagSteal60 += 1;
        else if (p < 0.8f)
            d.DiagSteal70 += 1;
        else if (p < 0.9f)
            d.DiagSteal80 += 1;
        else
            d.DiagSteal90 += 1;
        d.DiagPitchOut += 1;
    }
    // The bounds keep a small chance of either outcome, however good or bad the runner is.
    return std::clamp(m * p, 0.02f, 0.98f);
}

// A steal of second or third: safe, safe on the catcher's wild throw, or caught.
void StealAttempt(BatSlot stealer, Target target, bool doubleSteal, float u) {
    GameStateRecord& g = GameState;
    PlayStateRecord& ps = PlayState;
    EngineDiagnosticsRecord& d = EngineDiagnostics;
    const float p = StealChance(stealer, target);
    const RosterSlot catcher = FielderAt(2);
    NameCatcher(kPlayCatcherThrows, catcher);

    // In a double steal the runner from first goes with him.
    const bool fromSecond = RunnerOn(Base::Second) == stealer;
    BatSlot trailing;
    // Must run before Advance, since it looks for the trailing runner on first. It also fills in
    // trailing, which the log calls after the move rely on.
    auto credit = [&] {
        CreditSteal(stealer);
        if (fromSecond && Occupied(Base::First) && doubleSteal) {
            trailing = RunnerOn(Base::First);
            CreditSteal(trailing);
        }
    };

    if (p > u) {
        if (Roster.LineupPosition(stealer.value(), g.it) == 1) d.DiagStealSuccessP += 1;
        NameRunner(kPlayStealSlides, stealer);
        NameRunner(kPlayStealSafe, stealer);
        credit();
        // A runner leaving second alone needs a count of 0 for first, or the man there would be
        // carried along. In a double steal Advance empties second before it moves the runner from
        // first.
        if (Occupied(Base::Second) && !doubleSteal)
            Advance(0, 1, 0);  // the runner on first, if any, stays
        else
            Advance(1, 1, 0);
        LogSteal(stealer, "6", "SB");
        if (!trailing.IsNone()) LogSteal(trailing, "6", "SB");
        d.DiagStolenBases += 1;
        return;
    }

    // The catcher's throw may sail into the outfield.
    const float e = std::max(4.7f - TeamInfo.TeamMeanSpeed[g.it] / 2, 2.0f);
    // With a mean speed of 5, e is 4.7 - 2.5 = 2.2; a catcher rated 0.98 then gets k = 1 - 0.02 *
    // 2.2 = 0.956, so about 4.4% of the throws that would catch the runner go wild. The floor of
    // 0.7 limits that to about 30%.
    const float k = std::max(1 - (1 - FieldingRating(catcher)) * e, 0.7f);
    const float wild = Rnd();
    if (wild > k) {
        ChargeError(catcher, 2, ErrorCost::LetRunnersAdvance);
        ShowText(kPlayWildThrow, RosterSlot(), g.id);
        NameCatcher(kPlayErrorCharged, catcher);
        credit();
        // While this is set, Advance scores runs as unearned and without a run batted in. It has
        // to be cleared again, or later runs would be counted the same way.
        ps.ErrorAdvance = true;
        Advance(2, 2, 1);
        ps.ErrorAdvance = false;
        LogSteal(stealer, "6", "SB/E-2");
        if (!trailing.IsNone()) LogSteal(trailing, "6", "SB");
        d.DiagCatcherThrowErrors += 1;
        return;
    }

    // Caught stealing.
    NameRunner(kPlayCaughtStealing, stealer);
    GameBattingLine.GameCaughtStealing(RunnerNumber(stealer).value(), g.it) += 1;
    NameCatcher(kPlayCatcherThrowsOut, catcher);
    // Emptying the stealer's base first keeps the block below from moving a man caught off first
    // on to second.
    ClearBase(fromSecond ? Base::Second : Base::First);
    if (Occupied(Base::First)) {
        // The runner on first (the trailing runner of a double steal, or one
        // who did not go) ends on second.
        PutRunner(Base::Second, RunnerOn(Base::First));
        ClearBase(Base::First);
    }
    CreditAssist(catcher, 2);
    const int32_t fielder = target == Target::Third ? 5 : SecondBaseCover();
    const char* base = target == Target::Third ? "3" : "2";
    CreditPutout(FielderAt(fielder), fielder);
    AddHalfInningOut();
    CreditPitcherOuts(1);
    std::string text = "CS 2-";
    text += PositionDigit(fielder);
    LogSteal(stealer, base, text);
    ps.ForcedPlayCode = kCaughtStealingCode;
    d.DiagCaughtStealing += 1;
}

void StealOfHome(float u) {
    GameStateRecord& g = GameState;
    PlayStateRecord& ps = PlayState;
    const BatSlot runner = RunnerOn(Base::Third);
    float p = Roster.Speed(runner.value(), g.it) / 10.0f;
    if (StrategyFlags.PitchOutCalled) p /= 2;

    // k is a handicap taken off the runner's chance: speed 8 scores on 0.8 - 0.48 = 0.32 of the
    // draws alone and on 0.52 in an agreed double steal. Speed 4 fails alone on every draw.
    float k;
    // Only with first and third occupied is there a choice. With a man on second as well nobody is
    // asked, and all runners go at the harder 0.48.
    if (!Occupied(Base::Second) && Occupied(Base::First)) {
        if (DoubleStealAgreed(0.1f)) {
            k = 0.28f;
        } else {
            // The runner on third stays; the runner on first steals second alone.
            const BatSlot first = RunnerOn(Base::First);
            NameRunner(kPlayStealsSecondAlone, first);
            StealAttempt(first, Target::Second, false, u);
            return;
        }
    } else {
        k = 0.48f;
    }
    ShowLine(g.it, "The 'Steal' is on!!");
    NameRunner(kPlayRunnerBreaksFromThird, runner);

    if (u + k < p) {
        NameRunner(kPlayScoresStealOrInsideTheParker, runner);
        ShowLine(g.it, "He stole home!!!");
        ShowText(kPlayBangBangPlay, RosterSlot(), g.it);
        CreditSteal(runner);
        // Keeps the run from counting as batted in; unlike ErrorAdvance, it still lets the run be
        // earned.
        ps.NoRbiOnPlay = true;
        Advance(1, 1, 1);
        ps.NoRbiOnPlay = false;
        LogSteal(runner, "6", "SB");
        ps.RunsBeforePlay = LineScore.TeamRuns[g.it];  // the run is logged once
        // Advance has already moved the others up, so the men who started on second and first are
        // now found on third and second.
        for (Base base : {Base::Third, Base::Second}) {
            if (!Occupied(base)) continue;
            CreditSteal(RunnerOn(base));
            LogSteal(RunnerOn(base), "6", "SB");
        }
        return;
    }

    GameBattingLine.GameCaughtStealing(RunnerNumber(runner).value(), g.it) += 1;
    NameRunner(kPlayOutAtHome, runner);
    ShowText(kPlayBangBangPlay, RosterSlot(), g.it);
    // The runners behind him move up on the play.
    ClearBase(Base::Third);
    if (Occupied(Base::Second)) {
        PutRunner(Base::Third, RunnerOn(Base::Second));
        ClearBase(Base::Second);
    }
    if (Occupied(Base::First)) {
        PutRunner(Base::Second, RunnerOn(Base::First));
        ClearBase(Base::First);
    }
    for (Base base : {Base::Third, Base::Second})
        if (Occupied(base)) CreditSteal(RunnerOn(base));
    // The play is recorded as a throw relayed home by whoever covers second, for example "CS 4-2"
    // against a right-handed batter.
    const int32_t fielder = SecondBaseCover();
    CreditPutout(FielderAt(2), 2);
    CreditAssist(FielderAt(fielder), fielder);
    AddHalfInningOut();
    CreditPitcherOuts(1);
    ps.ForcedPlayCode = kCaughtStealingCode;
    std::string text = "CS ";
    text += PositionDigit(fielder);
    text += "-2";
    LogSteal(runner, "4", text);
}

void Attempt() {
    if (RunnersOnBase() == 0) {
        int32_t key = 0;
        PopupBox(ScreenLayout.OriginRow + 18, ScreenLayout.OriginCol + 26, " There are no baserunners! ",
                 ColorSet.PromptAttr, 2, key);
        return;
    }
    const float u = Rnd();  // one draw settles the whole attempt
    if (Occupied(Base::Third)) {
        StealOfHome(u);
        return;
    }
    const bool fromSecond = Occupied(Base::Second);
    // With men on first and second the lead runner is the stealer; the man on first joins him only
    // in an agreed double steal.
    const BatSlot stealer = RunnerOn(fromSecond ? Base::Second : Base::First);
    NameRunner(StrategyFlags.HitAndRunCalled ? kPlayHitAndRunGoes : kPlayStealGoes, stealer);
    bool doubleSteal = false;
    if (fromSecond && Occupied(Base::First)) doubleSteal = DoubleStealAgreed(0.75f);
    StealAttempt(stealer, fromSecond ? Target::Third : Target::Second, doubleSteal, u);
}

}  // namespace

void STEAL() {
    try {
        Attempt();
    } catch (const RunTimeError& e) {
        ReportTrappedError("STEAL_Error", e);
    }
    // Also after a failure: the batter's turn was not settled by the attempt.
    VoidPlateAppearance();
}

}  // namespace bb
