// A ball in the air caught by a fielder: the out, the line drive that
// doubles a runner off, and the tag-ups of the runners on third and second.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/bases.h"
#include "engine/error_trap.h"
#include "engine/fielding_credits.h"
#include "engine/game_counters.h"
#include "engine/narration.h"
#include "engine/notation.h"
#include "engine/play_prompts.h"
#include "engine/plays.h"
#include "engine/scoring.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/roster.h"

namespace bb {

namespace {

// The prompts sit at column OriginCol + 25.
constexpr int32_t kPromptCol = 25;

// Reads the base as it stands now, so anything that names or looks up a runner has to run before
// ClearBase or Advance moves him.
RosterSlot RunnerSlot(Base base) { return AsRosterSlot(RunnerOn(base)); }
int32_t SpeedOn(Base base) { return Roster.Speed(RunnerOn(base).value(), GameState.it); }
void NameRunner(PlayKey key, Base base) { ShowText(key, RunnerSlot(base), GameState.it); }

bool Outfielder(int32_t position) { return position >= 7; }
bool CentreOrRight(int32_t position) { return position == 8 || position == 9; }

// The first line of the play as queued, when plays are shown.
bool FirstLineHas(std::initializer_list<std::string_view> words) {
    // PlayByPlayLines is read from index 1. With nothing queued the answer is false, as if no word
    // matched. The search is case sensitive, so a fragment such as "eep" finds both "Deep" and
    // "deep".
    const PlayByPlayRecord& q = PlayByPlay;
    if (q.PlayTextCount < 1) return false;
    const std::string& line = q.PlayByPlayLines[1];
    for (std::string_view w : words)
        if (line.find(w) != std::string::npos) return true;
    return false;
}

// A tag-up question for a human manager: the lines so far are shown first.
bool HumanSendsRunner(std::string_view question, float outChance) {
    ShowTickerAndPause(1200);
    // Turns the out chance into the success chance shown: 0.08 gives 92.0%. The cap at 99.9 keeps
    // the number within "##.#", since a fast runner can bring outChance to zero or below.
    const float chance = std::min(100 * (1 - outChance), 99.9f);
    std::string text(question);
    text += '(';
    text += FormatNumber(chance, "##.#");
    text += "%)";
    return AskYes(kPromptCol, text);
}

// The runner tagging up is put out: the catch and his out make a double play.
void TagUpOut(Base base, int32_t position, std::string_view throwTo, int32_t receiver, int32_t logBase) {
    // Records who was out, where and how, but neither counts the out nor empties the base. The
    // caller does both afterwards, because RunnerNumber needs the runner still on his base. For a
    // centre fielder's throw home the notation becomes "8-2 DP", with logBase 4 for the plate.
    PlayStateRecord& p = PlayState;
    const RosterSlot fielder = FielderAt(position);
    CreditAssist(fielder, position);
    CreditPutout(FielderAt(receiver), receiver);
    p.RunnerOutPlayer = RunnerNumber(RunnerOn(base)).value();
    p.RunnerOutNotation.assign(1, PositionDigit(position));
    p.RunnerOutNotation += throwTo;
    p.RunnerOutBase = logBase;
}

// Adds only the runner's out; CatchAndTagUps has already counted the catch.
void TagUpDoublePlay() {
    AddHalfInningOut();
    CreditPitcherOuts(1);
    LineScore.TeamDoublePlays[GameState.id] += 1;
}

// --- The line-drive double play ----------------------------------------------

// The base a runner is doubled off at on a liner to the infielder (3 first,
// 4 or 6 second: the fielder who takes the throw), 0 for none.
int32_t DoubledOffAt(int32_t position, Base& runnerBase) {
    // Drawn before the switch, so a random number is used up even when no branch reads it. The
    // runner on second is looked at first. On the right side a lone runner on first is always
    // doubled off; on the left side that takes a hit-and-run or r below 0.5, so a liner to short
    // with r = 0.7 and no hit-and-run returns 0. runnerBase is written only when the result is not
    // 0.
    const float r = Rnd();
    switch (position) {
        case 3:
        case 4:
            if (Occupied(Base::Second)) {
                runnerBase = Base::Second;
                return 6;
            }
            if (Occupied(Base::First)) {
                runnerBase = Base::First;
                return 3;
            }
            return 0;
        case 5:
        case 6:
            if (Occupied(Base::Second)) {
                runnerBase = Base::Second;
                return 4;
            }
            if (Occupied(Base::First) && (r < 0.5f || StrategyFlags.HitAndRunCalled)) {
                runnerBase = Base::First;
                return 3;
            }
            return 0;
        default: return 0;
    }
}

// Returns false with nothing changed when nobody is doubled off, and the caller then plays an
// ordinary catch. The runner's slot is taken before his base is cleared, as the two texts still
// name him.
bool LineDriveDoublePlay(int32_t position) {
    GameStateRecord& g = GameState;
    Base runnerBase = Base::First;
    const int32_t base = DoubledOffAt(position, runnerBase);
    if (base == 0) return false;
    const RosterSlot runner = RunnerSlot(runnerBase);
    ClearBase(runnerBase);
    ShowText(kPlayDoubledOff, runner, g.it);
    ShowText(kPlayBangBangPlay, runner, g.it);
    // Covers the batter and the runner together, so the caller must not add the catch again. It
    // also requires fewer than two outs beforehand, or the count would pass 3.
    g.Outs += 2;
    CreditPitcherOuts(1);
    LineScore.TeamDoublePlays[g.id] += 1;
    // A first baseman who doubles off the runner on first needs no throw; every other pairing
    // names the receiver in the notation.
    if (position == 3 && base == 3) {
        AppendNotation("UN DP!");
    } else {
        AppendNotationWithFielder("-", base);
        AppendNotation(" DP!");
    }
    CreditAssist(FielderAt(position), position);
    CreditPutout(FielderAt(base), base);
    return true;
}

// --- The runner on third ----------------------------------------------------

void RunnerHolds() { NameRunner(kPlayRunnerHoldsAtThird, Base::Third); }

// Both texts come before Advance, which takes the runner off third. Advance's arguments are the
// bases gained by the runners on first, second and third, in that order.
void SacrificeFly(int32_t position) {
    const GameStateRecord& g = GameState;
    NameRunner(kPlayTagsFromThird, Base::Third);
    NameRunner(kPlaySacrificeFlyRun, Base::Third);
    PlayState.RunScoredAnnounced = true;
    const float r = Rnd();
    // On a ball to centre or right the runner on second goes along 40% of the time. If he stays,
    // third is empty afterwards and CatchAndTagUps may still give him his own tag-up.
    if (Occupied(Base::Second) && CentreOrRight(position) && r < 0.4f) {
        ShowLine(g.it, "Runner on 2nd also advances...");
        Advance(0, 1, 1);
    } else {
        Advance(0, 0, 1);
    }
    GameBattingLine.GameSacFlies(g.Ref, g.it) += 1;
    // A sacrifice fly is no at-bat, so the one already counted comes off the total and off the
    // split for the pitcher's hand; both must change together to keep adding up.
    GameBattingLine.GameAtBats(g.Ref, g.it) -= 1;
    if (PitcherIsLeftHanded())
        GameBattingLine.GameAtBatsVsLeft(g.Ref, g.it) -= 1;
    else
        GameBattingLine.GameAtBatsVsRight(g.Ref, g.it) -= 1;
    AppendNotation(" SACF");
}

// The runner stays on third until TagUpOut and the last text have read him. Clearing the base
// before Advance leaves only the other runners to move.
void OutAtThePlate(int32_t position) {
    NameRunner(kPlayTagsFromThird, Base::Third);
    TagUpOut(Base::Third, position, "-2 DP", 2, 4);
    NameRunner(kPlayOutAtHome, Base::Third);
    ClearBase(Base::Third);
    TagUpDoublePlay();
    // The others move up on the throw home.
    Advance(1, 1, 0);
}

void TagFromThird(int32_t position, bool quickTag) {
    const GameStateRecord& g = GameState;
    if (!Outfielder(position)) {
        RunnerHolds();
        return;
    }
    bool shortFly = false;
    if (PlaysShown()) {
        // Wording that tells of a deep or long ball makes the run certain, without a question or a
        // roll. When plays are hidden, quickTag takes this role.
        if (FirstLineHas({"eep", "ong"})) {
            SacrificeFly(position);
            return;
        }
        shortFly = FirstLineHas({"loop", "litt", "dump", "slap", "shallow", "shot", "short"});
    } else if (quickTag) {
        SacrificeFly(position);
        return;
    }

    const int32_t speed = SpeedOn(Base::Third);
    const float a = shortFly ? 60.0f : 18.0f, b = shortFly ? 3.0f : 2.0f;
    // The chance of being thrown out. At speed 5 it is (18 - 10) / 100 = 0.08 on a normal fly and
    // (60 - 15) / 100 = 0.45 on a short one.
    const float q = (a - b * speed) / 100;
    bool goes;
    if (HumanOffence()) {
        goes = HumanSendsRunner(" Tag-up at 3rd? [y/N]  ", q);
    } else {
        // Outs already includes the catch. With one out and speed 3 the runner goes on a roll of 4
        // or more; the computer does not weigh q.
        goes = g.Outs + speed + RandomInt(10) >= 8;
    }
    if (!goes) {
        RunnerHolds();
        return;
    }
    if (Rnd() < q)
        OutAtThePlate(position);
    else
        SacrificeFly(position);
}

// --- The runner on second ---------------------------------------------------

void TagFromSecond(int32_t position, bool quickTag) {
    const GameStateRecord& g = GameState;
    int32_t depth;
    // Depth 1 is a deep ball and 2 a shallower one, which raises the risk; 0 means no attempt,
    // possible only when plays are hidden.
    if (PlaysShown())
        depth = FirstLineHas({"deep", "long"}) ? 1 : 2;
    else
        depth = quickTag ? 1 : 0;
    if (depth == 0) return;

    const int32_t speed = SpeedOn(Base::Second);
    // At speed 5 the out chance is 0.1 + 0.15 - 0.1 = 0.15 for depth 1, and 0.25 for depth 2.
    const float q = 0.1f * depth + 0.15f - (speed - 1) / 40.0f;
    bool goes;
    if (HumanOffence()) {
        goes = HumanSendsRunner(" Tag-up at 2nd? [y/N]  ", q);
    } else {
        const int32_t r = RandomInt(10);
        // With the catch counted, the computer tries this only when the catch was the first out.
        goes = r + speed >= 10 && g.Outs < 2;
    }
    if (!goes) return;

    NameRunner(kPlayTagsFromSecond, Base::Second);
    if (Rnd() < q) {
        NameRunner(kPlayOutAtThird, Base::Second);
        TagUpOut(Base::Second, position, "-5 DP", 5, 3);
        ShowText(kPlayTagUpDoublePlay, RosterSlot(), g.it);
        ClearBase(Base::Second);
        TagUpDoublePlay();
    } else {
        ShowLine(g.it, "He's in there safely...");
        // Copies the runner to third before second is cleared, or he would be lost. Third must be
        // empty, which the caller checks.
        PutRunner(Base::Third, RunnerOn(Base::Second));
        ClearBase(Base::Second);
    }
}

void CatchAndTagUps(bool lineDrive, bool deep, bool quickTag, std::string_view variant) {
    GameStateRecord& g = GameState;
    const int32_t position = PlayState.WhoAtPos;
    // A completed double play has done all its own counting, so the rest is skipped.
    if (lineDrive && g.Outs < 2 && LineDriveDoublePlay(position)) return;

    const RosterSlot fielder = FielderAt(position);
    if (deep && Outfielder(position)) {
        // The lines of the catch are looked up only when they are shown.
        if (PlaysShown()) {
            // Any variant that does not read as 2 falls back to detail 1.
            const int32_t detail = ValInt(variant) == 2 ? 2 : 1;
            ShowText(PlayDeepFlyKey(4, detail), fielder, g.id);
            ShowText(PlayDeepFlyKey(5, detail), fielder, g.id);
        }
    } else {
        ShowText(kPlayFlyCaught, fielder, g.id);
    }
    AddHalfInningOut();
    // A third out on the catch leaves no tag-up. The same test follows TagFromThird, since an out
    // at the plate may also end the half-inning.
    if (g.Outs >= 3) return;

    if (Occupied(Base::Third)) TagFromThird(position, quickTag);
    if (g.Outs >= 3) return;
    // Third is tested afresh, because the play above may have emptied it or moved the runner from
    // second there.
    if (Occupied(Base::Second) && !Occupied(Base::Third)) {
        if (!StrategyFlags.HitAndRunCalled) {
            // A fly to left is too short a throw to third to tag on.
            if (CentreOrRight(position)) TagFromSecond(position, quickTag);
        }
    }
    if (!Occupied(Base::Third) && StrategyFlags.HitAndRunCalled) {
        // The runners were off with the pitch and hurry back.
        if (Occupied(Base::Second))
            NameRunner(kPlayRunnerScramblesBack, Base::Second);
        else if (Occupied(Base::First))
            NameRunner(kPlayRunnerScramblesBack, Base::First);
    }
}

}  // namespace

// Only a RunTimeError is trapped and reported here; counts and bases changed before it was thrown
// stay changed.
void FLY(bool lineDrive, bool deep, bool quickTag, std::string_view variant) {
    try {
        CatchAndTagUps(lineDrive, deep, quickTag, variant);
    } catch (const RunTimeError& e) {
        ReportTrappedError("FLY_Error", e);
    }
}

}  // namespace bb
