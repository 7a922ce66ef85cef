// The double, the triple and the home run.
#include <algorithm>
#include <array>
#include <string>

#include "engine/bases.h"
#include "engine/fielding.h"
#include "engine/fielding_credits.h"
#include "engine/game_counters.h"
#include "engine/hits.h"
#include "engine/narration.h"
#include "engine/notation.h"
#include "engine/out_or_error.h"
#include "engine/play_prompts.h"
#include "engine/plays.h"
#include "engine/scoring.h"
#include "engine/throws.h"
#include "screen/formatting.h"
#include "screen/play_text.h"
#include "screen/sound_effects.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/play_results.h"
#include "shared/roster.h"

namespace bb {

namespace {

void NameBatter(PlayKey key) { ShowText(key, AsRosterSlot(Batter()), GameState.it); }
void NameFielder(PlayKey key, RosterSlot fielder) { ShowText(key, fielder, GameState.id); }

// Where the ball went, as the narration of a hit to the outfield tells it:
// 1 anywhere, 2 to right-centre, 3 to left-centre, 4 down the line.
int32_t FieldDetail(int32_t outfielder) {
    // One number is drawn per call. The left fielder never gets 2 and the right fielder never gets
    // 3. For the centre fielder u = 0.5 gives 1 + Int(1.5) = 2, and 4 cannot occur.
    const float u = Rnd();
    switch (outfielder) {
        case 7: return u < 0.33f ? 1 : u < 0.67f ? 3 : 4;
        case 9: return u < 0.33f ? 1 : u < 0.67f ? 2 : 4;
        default: return 1 + Int(u * 3);
    }
}

// The three lines of an extra-base hit; the batter is named in the second
// line for the hit down the line and in the third for any but the plain one.
void NarrateDrive(PlayKey (*key)(int32_t, int32_t), int32_t detail, RosterSlot fielder) {
    // The key function is passed in, so doubles and gap drives share this code. Detail 1 names the
    // fielder twice, 2 and 3 name the fielder and then the batter, and 4 names the batter twice.
    ShowText(key(1, detail), RosterSlot(), GameState.it);
    if (detail == 4)
        NameBatter(key(2, detail));
    else
        NameFielder(key(2, detail), fielder);
    if (detail == 1)
        NameFielder(key(3, detail), fielder);
    else
        NameBatter(key(3, detail));
}

// Takes a signed n so that StretchToTriple can take a double back. The total, the left or right
// split and the pitcher's doubles allowed move together.
void CountDouble(int32_t n) {
    const GameStateRecord& g = GameState;
    GameBattingLine.GameDoubles(g.Ref, g.it) += n;
    if (PitcherIsLeftHanded())
        GameBattingLine.GameDoublesVsLeft(g.Ref, g.it) += n;
    else
        GameBattingLine.GameDoublesVsRight(g.Ref, g.it) += n;
    GamePitchingLine.GameDoublesAllowed(g.ip, g.id) += n;
}

// Counts only the kind of hit; the hit itself is credited separately through CreditHit.
void CountTriple() {
    const GameStateRecord& g = GameState;
    GameBattingLine.GameTriples(g.Ref, g.it) += 1;
    if (PitcherIsLeftHanded())
        GameBattingLine.GameTriplesVsLeft(g.Ref, g.it) += 1;
    else
        GameBattingLine.GameTriplesVsRight(g.Ref, g.it) += 1;
    GamePitchingLine.GameTriplesAllowed(g.ip, g.id) += 1;
}

// How far the runner on first goes on a double: 2 to third, 3 home; chance:
// his out chance in per cent when he tries to score.
void RunnerOnFirstOnDouble(int32_t& bases, int32_t& chance) {
    // The caller must preset bases to 2 and chance to 0, since both are left alone when the runner
    // is held.
    const GameStateRecord& g = GameState;
    if (StrategyFlags.HitAndRunCalled) {
        bases = 3;  // running with the pitch, he scores
        return;
    }
    if (!Occupied(Base::First)) return;
    const BatSlot runner = RunnerOn(Base::First);
    const int32_t fielder = PlayState.WhoAtPos;
    // Speed 5 with two outs on a ball to left gives 20 + 52 + 14 - 4 = 82 before the random part.
    // If he is sent at 82, his out chance is 18.
    int32_t p = 4 * Roster.Speed(runner.value(), g.it) + 52 + (g.Outs == 2 ? 14 : 0);
    if (fielder == 7 || fielder == 9) p -= 4;
    p += 9 - RandomInt(15);
    // The cap leaves at least a 2% risk of being thrown out.
    p = std::min(p, 98);
    bool send;
    if (HumanOffence()) {
        ShowTickerAndPause(1000);
        send = AskYes(22, WithChance(" Score runner from 1st? [y/N]  ", p));
    } else {
        // The fewer the outs, the surer the computer side must be: with one out it sends him at 72
        // and holds him at 71.
        int32_t threshold = g.Outs == 0 ? 85 : g.Outs == 1 ? 72 : 60;
        // Counts the runs that are in if he scores too. With a man on second and the team two
        // behind, that is 2, a tie, so with two outs the threshold falls to 50. One run more, for
        // the lead, counts as well.
        const int32_t tyingRuns = 1 + (Occupied(Base::Second) ? 1 : 0) + (Occupied(Base::Third) ? 1 : 0);
        const int32_t behind = RunsBehind();
        if (g.Outs == 2 && (tyingRuns == behind || tyingRuns == behind + 1)) threshold = 50;
        send = p >= threshold;
        // Announced only when the lowered threshold applies and the chance is under 80.
        if (send && threshold == 50 && p < 80 && PlaysShown())
            ShowLine(g.it, "They'll try to score " + LastName(Roster.PlayerName(runner.value(), g.it)) + "...");
    }
    if (send) {
        bases = 3;
        chance = 100 - p;
    }
}

// A late, close game: a human may send the batter on to third.
void StretchToTriple() {
    const GameStateRecord& g = GameState;
    PlayStateRecord& p = PlayState;
    const int32_t behind = RunsBehind();
    // The batter must already stand on second, so HitDouble places him first. In a game of nine
    // scheduled innings the offer starts in the sixth, and only when tied or one run behind.
    if (g.Outs >= 2 || !HumanOffence() || RunnerOn(Base::Second) != Batter() || Occupied(Base::Third) ||
        g.Inning <= ConfigSettings.ScheduledInnings - 4 || (behind != 0 && behind != 1))
        return;
    // Speed 6 gives 60%, and the throw is beaten when the draw is below 0.60.
    const int32_t chance = 5 * Roster.Speed(g.BattingSlot, g.it) + 30;
    if (!AskYes(23, WithChance(" Stretch hit to a triple? [y/N]  ", chance))) return;
    NameBatter(kPlayStretchForTriple);
    NameBatter(kPlayThrowComing);
    const int32_t outfielder = p.WhoAtPos;
    const float safe = Rnd();
    if (safe < chance / 100.0f) {
        // The hit was credited with the double, so only its kind changes here. The runner's entry
        // for the responsible pitcher goes by batting slot and needs no change when he moves to
        // third.
        CountDouble(-1);
        CountTriple();
        SetNotation("3B");
        ClearBase(Base::Second);
        PutRunner(Base::Third, Batter());
        NameBatter(kPlaySafe);
        NameBatter(kPlayStretchMade);
        return;
    }
    // The double stays in the books. This out is added to the pitcher's count here and to the
    // half-inning's further down.
    CreditPitcherOuts(1);
    NameBatter(kPlayOutAtThird);
    CreditAssist(FielderAt(outfielder), outfielder);
    CreditPutout(FielderAt(5), 5);
    // For the left fielder this builds "7-5", replacing any earlier text.
    p.RunnerOutNotation.assign(1, PositionDigit(outfielder));
    p.RunnerOutNotation += "-5";
    p.RunnerOutBase = 3;
    p.RunnerOutPlayer = g.Ref;
    AddHalfInningOut();
    ClearBase(Base::Second);
}

}  // namespace

// Narration only: it reads the bases, so it must run before Advance empties them. The runners are
// announced from third back to first, in the order they cross the plate.
void AnnounceRunnersScore(RosterSlot fielder) {
    NarrateDrive(PlayGapDriveKey, FieldDetail(PlayState.WhoAtPos), fielder);
    for (Base base : {Base::Third, Base::Second, Base::First})
        if (Occupied(base)) AnnounceRunScores(RunnerOn(base));
}

void HitDouble() {
    PlayStateRecord& p = PlayState;
    // On a misplay the fielder in WhoAtPos is kept as found. The batter reaches second as an
    // unearned runner, with no hit or double credited.
    const bool misplayed = p.ErrorAdvance;

    int32_t detail = 1;
    if (!misplayed) {
        p.WhoAtPos = FlyBallFielder(LeftSideShare());
        if (PlaysShown()) {
            detail = FieldDetail(p.WhoAtPos);
            NarrateDrive(PlayDoubleKey, detail, FielderAt(p.WhoAtPos));
        }
    }
    ShowSound(PlaySoundEffect7);

    // By default the runner from first stops at third and cannot be thrown out.
    int32_t b1 = 2, chance = 0;
    RunnerOnFirstOnDouble(b1, chance);

    if (PlaysShown()) {
        if (Occupied(Base::Third)) AnnounceRunScores(RunnerOn(Base::Third));
        if (Occupied(Base::Second)) AnnounceRunScores(RunnerOn(Base::Second));
    }
    bool runnerOut = false;
    if (Occupied(Base::First)) {
        // The throw is settled while the runner is still on first, before Advance moves anyone.
        THROWOUT(b1, 2, chance, 0, false, false);
        runnerOut = p.RunnerOutPlayer != 0;
    }
    Advance(b1, 2, 1);
    if (PlaysShown() && !misplayed) NameBatter(PlayDoubleKey(4, detail));
    // This out goes in after Advance, so the other runners are moved before it counts.
    if (runnerOut) AddHalfInningOut();

    // Second must be vacated by Advance first, or the batter would overwrite the runner there.
    PlaceBatter(Base::Second, misplayed);
    if (misplayed) return;
    CreditHit();
    CountDouble(1);
    SetNotation("2B");

    // A fielding error is looked for only if no runner was thrown out, and the stretch to third is
    // offered only if there was none.
    if (!runnerOut) {
        FieldingErrorCheck(p.WhoAtPos);
        if (!p.ErrorCommitted) StretchToTriple();
    }
}

void HitTriple() {
    PlayStateRecord& p = PlayState;
    p.WhoAtPos = FlyBallFielder(LeftSideShare());
    if (PlaysShown()) AnnounceRunnersScore(FielderAt(p.WhoAtPos));
    // Three, two and one bases bring home the runners from first, second and third, which leaves
    // third free for the batter.
    Advance(3, 2, 1);
    if (PlaysShown()) {
        ShowSound(PlaySoundEffect7);
        NameBatter(kPlayExtraBasesRounding);
        NameBatter(kPlayTripleIn);
    }
    PlaceBatter(Base::Third, false);
    CreditHit();
    CountTriple();
    SetNotation("3B");
}

void HomeRun() {
    const GameStateRecord& g = GameState;
    PlayStateRecord& p = PlayState;
    // The fielder is drawn in quick play as well, so WhoAtPos is set whether or not the play is
    // shown.
    p.WhoAtPos = FlyBallFielder(LeftSideShare());
    p.HomeRunHit = true;
    if (PlaysShown()) {
        const RosterSlot fielder = FielderAt(p.WhoAtPos);
        ShowSound(PlaySoundEffect5);
        // The inside-the-park flag changes only the narration here; the runs and credits below are
        // the same for both kinds.
        if (PlayResults.InsideParkHomeRun) {
            AnnounceRunnersScore(fielder);
            NameBatter(kPlayExtraBasesRounding);
            NameBatter(kPlayRunnerWavedHome);
            NameBatter(kPlayThrowComing);
            NameBatter(kPlayScoresStealOrInsideTheParker);
        } else {
            NameBatter(kPlayLongDrive);
            // One drive in ten is told as a near catch at the wall; the result does not depend on
            // it.
            const bool atTheWall = Rnd() < 0.1f;
            NameFielder(atTheWall ? kPlayLongDriveAtTheWall : kPlayLongDriveCarrying, fielder);
            NameFielder(atTheWall ? kPlayHomeRunOverTheGlove : kPlayHomeRunGone, fielder);
        }
    }
    // The runners score ahead of the batter, who is never placed on a base: his run is added by
    // the next call.
    Advance(3, 2, 1);
    // The batter's own run, with his run batted in and the pitchers of record.
    ScoreHomeRunBatter();
    GamePitchingLine.GameHomeRunsAllowed(g.ip, g.id) += 1;
    CreditHit();
    GameBattingLine.GameHomeRuns(g.Ref, g.it) += 1;
    if (PitcherIsLeftHanded())
        GameBattingLine.GameHomeRunsVsLeft(g.Ref, g.it) += 1;
    else
        GameBattingLine.GameHomeRunsVsRight(g.Ref, g.it) += 1;
    SetNotation("HR");
    // Queued in quick play too: joined in the queue's own line, it costs no allocation.
    const std::array<std::string_view, 3> name = FullNameParts(Roster.PlayerName(g.BattingSlot, g.it));
    AlwaysLine(g.id, {"Home Run by ", name[0], name[1], name[2]});
}

}  // namespace bb
