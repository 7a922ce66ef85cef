/*
 * Plays one bunt from the pitch to the credits. PlayBunt picks the fielder and tries the outcomes
 * in a fixed order: pitch-out, bunt hit, plain out at first, then squeeze or sacrifice. The branch
 * that is taken does its own narration, outs, credits and notation. A BuntPlay carries the fielder
 * and the receiver of the throw through the branches, while bases and outs live in the shared
 * GameState. Narration and lookups that name a runner must therefore come before the step that
 * moves or clears him.
 */
#include "engine/bunts.h"

#include <algorithm>
#include <string_view>

#include "engine/bases.h"
#include "engine/error_trap.h"
#include "engine/fielding_credits.h"
#include "engine/game_counters.h"
#include "engine/narration.h"
#include "engine/notation.h"
#include "engine/play_log.h"
#include "engine/play_prompts.h"
#include "engine/scoring.h"
#include "screen/console_output.h"
#include "screen/sound_effects.h"
#include "shared/basic.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// The squeeze prompt sits at column OriginCol + 30.
constexpr int32_t kSqueezePromptCol = 30;
// A batter whose line gives no rate to judge by bunts as the worst.
constexpr float kSacrificeFloor = 0.35f, kSacrificeCeiling = 0.85f;

// Position and fielder describe the same man and must change together, because the credits take
// both. The receiver stays 0 until a branch chooses who takes the throw.
struct BuntPlay {
    int32_t position = 0;  // the fielder: pitcher, catcher, first or third baseman
    RosterSlot fielder;
    int32_t receiver = 0;  // who takes the throw on a squeeze or a sacrifice
};

void NameBatter(PlayKey key) { ShowText(key, AsRosterSlot(Batter()), GameState.it); }
void NameFielder(PlayKey key, const BuntPlay& play) { ShowText(key, play.fielder, GameState.id); }
void NameRunnerOnThird(PlayKey key) { ShowText(key, AsRosterSlot(RunnerOn(Base::Third)), GameState.it); }

void BatterFaced() { GamePitchingLine.GameBattersFaced(GameState.ip, GameState.id) += 1; }

// Raises both counts of outs, since the bunt keeps the pitcher's count itself. Call it once for
// each man retired.
void OutOnTheBunt() {
    AddHalfInningOut();
    CreditPitcherOuts(1);
}

// A sacrifice or a squeeze: no at-bat for the batter.
void CreditSacrifice() {
    // The at-bat is taken back, which is right only if it was counted beforehand. The left or
    // right split drops with it, so that the two splits still add up to the total.
    const GameStateRecord& g = GameState;
    GameBattingLine.GameSacrificeHits(g.Ref, g.it) += 1;
    GameBattingLine.GameAtBats(g.Ref, g.it) -= 1;
    if (PitcherIsLeftHanded())
        GameBattingLine.GameAtBatsVsLeft(g.Ref, g.it) -= 1;
    else
        GameBattingLine.GameAtBatsVsRight(g.Ref, g.it) -= 1;
}

// The batter out at first on the bunt: the first baseman takes the throw,
// or, when he fielded it himself, the fielder who covers (cover).
void OutAtFirst(BuntPlay& play, std::string_view suffix, int32_t cover) {
    // Continues the notation that PlayBunt began with the fielder. The cover is the second baseman
    // (4) on a squeeze and the pitcher (1) on a sacrifice.
    if (play.position == 3) {
        play.receiver = cover;
        AppendNotationWithFielder("-", cover);
    } else {
        play.receiver = 3;
        AppendNotation("-3");
        CreditAssist(play.fielder, play.position);
    }
    AppendNotation(suffix);
    CreditPutout(FielderAt(play.receiver), play.receiver);
}

// The chance that the batter lays the sacrifice down, by his singles and
// steals against the league's singles.
float SacrificeChance() {
    // Example: 90 singles, 5 steals and 5 times caught in 600 chances give x = 0.15. Against a
    // league rate of 0.20 that is y = 0.75, so the chance is 0.55, or 0.65 for a pitcher at bat.
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    const int32_t s = g.BattingSlot, t = g.it;
    const int32_t chances = r.SeasonAtBats(s, t) + r.SeasonWalks(s, t);
    const float league = LeagueAverages.LeagueSingleRate[t];
    if (chances <= 0 || !(league > 0)) return kSacrificeFloor;
    const int32_t singles = r.SeasonHits(s, t) - r.SeasonDoubles(s, t) - r.SeasonTriples(s, t) - r.SeasonHomeRuns(s, t);
    const float x = static_cast<float>(singles + r.SeasonSteals(s, t) - r.SeasonCaughtStealing(s, t)) / chances;
    const float y = x / league;
    // Both tests must hold: a man in the pitcher's position whose number lies above
    // LastPitcherSlot gets the larger deduction.
    const bool pitcherBatting = r.LineupPosition(s, t) == 1 && r.SlotPlayerNo(s, t) <= TeamInfo.LastPitcherSlot[t];
    const float z = pitcherBatting ? y - 0.1f : y - 0.2f;
    return std::clamp(z, kSacrificeFloor, kSacrificeCeiling);
}

// With the bases empty the chance is a alone, 0.13 to 0.28 by speed. With a runner on, b is taken
// off, which leaves 0.02, 0.05, 0.08 or 0.11. An infield playing in rules the hit out, but the
// random number is drawn all the same.
bool BuntBaseHit() {
    const int32_t speed = Roster.Speed(GameState.BattingSlot, GameState.it);
    float a, b;
    if (speed < 4) {
        a = 0.13f, b = 0.11f;
    } else if (speed <= 6) {
        a = 0.18f, b = 0.13f;
    } else if (speed <= 8) {
        a = 0.23f, b = 0.15f;
    } else {
        a = 0.28f, b = 0.17f;
    }
    if (RunnersOnBase() == 0) b = 0;
    const float r = Rnd();
    return !StrategyFlags.InfieldInCalled && r < a - b;
}

void BuntHit(const BuntPlay& play) {
    ShowSound(PlaySoundEffect1);
    NameBatter(kPlayBuntSquares);
    NameBatter(kPlayBuntLaidDown);
    NameFielder(PlayGrounderKey(4, 2), play);
    ShowText(kPlayBeatsTheThrow, RosterSlot(), GameState.it);
    // Runners move first, because PlaceBatter would overwrite a man still on first.
    Advance(1, 1, 1);
    PlaceBatter(Base::First, false);
    CreditHit();
    BatterFaced();
    SetNotation("1B");
}

// Nothing to sacrifice (bases empty, or two outs): the batter is thrown out.
void BatterThrownOut(const BuntPlay& play) {
    // No runner is advanced: either there is none, or this is the third out.
    ShowSound(PlaySoundEffect1);
    NameBatter(kPlayBuntSquares);
    NameBatter(kPlayBuntLaidDown);
    NameFielder(PlayGrounderKey(4, 2), play);
    NameBatter(PlayGrounderKey(4, 3));
    OutOnTheBunt();
    if (play.position == 3)
        AppendNotation("UN");
    else {
        AppendNotation("-3");
        CreditAssist(play.fielder, play.position);
    }
    CreditPutout(FielderAt(3), 3);
    BatterFaced();
}

bool SqueezeCalled() {
    // Called with a runner on third. Only first and third occupied leaves a choice; a no sends the
    // play on to Sacrifice.
    const GameStateRecord& g = GameState;
    if (!(Occupied(Base::First) && !Occupied(Base::Second))) return true;  // the runner is forced or alone
    if (HumanOffence()) return AskYes(kSqueezePromptCol, " Attempt squeeze? [y/N]");
    const float r = Rnd();
    const int32_t speed = Roster.Speed(RunnerOn(Base::Third).value(), g.it);
    // The batting order wraps round: slot 4 is followed by 5, and slot 9 by 1.
    const int32_t next = g.BattingSlot % 9 + 1;
    const bool pitcherNext = Roster.LineupPosition(next, g.it) == 1;
    // A runner of speed 6 goes about two times in three. With the pitcher up next the squeeze is
    // on whatever the speed, unless the infield is in.
    return !StrategyFlags.InfieldInCalled && (r < speed / 9.0f || pitcherNext);
}

void Squeeze(BuntPlay& play, float z) {
    const GameStateRecord& g = GameState;
    PlayStateRecord& p = PlayState;
    ShowText(kPlaySqueezeOn, RosterSlot(), g.it);
    // The infield in cuts the chance by a third: 0.60 becomes 0.396. A pitch-out makes the squeeze
    // fail whatever is drawn.
    const float threshold = StrategyFlags.InfieldInCalled ? 0.66f * z : z;
    const float r = Rnd();
    if (!StrategyFlags.PitchOutCalled && r < threshold) {
        ShowSound(PlaySoundEffect1);
        // The runner is named while he is still on third, before Advance moves him.
        NameRunnerOnThird(kPlayRunnerBreaksFromThird);
        NameRunnerOnThird(kPlaySafeAtHome);
        Advance(1, 1, 1);
        NameBatter(PlayGrounderKey(4, 3));
        OutOnTheBunt();
        CreditSacrifice();
        OutAtFirst(play, " SQZ", 4);
        BatterFaced();
        return;
    }

    // The runner is hung out at the plate; the batter bats again.
    if (StrategyFlags.PitchOutCalled) ShowLine(g.id, "They Pitchout!");
    NameBatter(kPlaySqueezeMissed);
    NameRunnerOnThird(kPlayRunnerBreaksFromThird);
    ShowLine(g.it, "He is...OUT at the plate!");
    ShowText(kPlaySqueezeFails, RosterSlot(), g.id);
    OutOnTheBunt();
    // His number has to be read before the base is cleared, since it is found through the slot
    // stored there.
    const PlayerNumber runner = RunnerNumber(RunnerOn(Base::Third));
    ClearBase(Base::Third);
    // Third is empty by now, so this moves up just the runners from first and second.
    Advance(1, 1, 0);
    SetNotation("");
    // The out belongs to the runner, so it is logged here under his number, and the batter's
    // notation is left empty.
    LogPlay(g.it, runner.value(), "4", "1-2 Bad SQZ");
    play.receiver = 2;
    CreditPutout(FielderAt(2), 2);
    GameBattingLine.GameCaughtStealing(runner.value(), g.it) += 1;
    // The plate appearance is undone and no batter faced is counted, because the same man is still
    // at bat.
    VoidPlateAppearance();
    p.WhoAtPos = 0;
}

void Sacrifice(BuntPlay& play, float z) {
    const GameStateRecord& g = GameState;
    PlayStateRecord& p = PlayState;
    ShowSound(PlaySoundEffect1);
    NameBatter(kPlayBuntSquares);
    // With the infield in, the batter's own chance no longer counts.
    const float threshold = StrategyFlags.InfieldInCalled ? 0.55f : z;
    if (Rnd() < threshold) {
        EngineDiagnostics.DiagSacrificeOK += 1;
        NameBatter(kPlayBuntLaidDown);
        NameFielder(kPlayBuntFielded, play);
        OutOnTheBunt();
        CreditSacrifice();
        // A runner on third holds; the others take one base.
        Advance(1, 1, 0);
        NameBatter(PlayGrounderKey(4, 3));
        NameBatter(kPlaySacrificeDone);
        OutAtFirst(play, " SAC", 1);
        BatterFaced();
        return;
    }

    EngineDiagnostics.DiagSacrificeFail += 1;
    // Either failure below retires exactly one man, so the out is recorded before the choice
    // between them.
    OutOnTheBunt();
    const float r = Rnd();
    // With z = 0.55 and a normal infield, 55% of bunts succeed, 22.5% cost the lead runner and
    // 22.5% are popped up.
    if (r < (StrategyFlags.InfieldInCalled ? 0.9f : 0.5f)) {
        // The fielder's choice: the lead runner is put out.
        std::string_view suffix = " FO";
        // A runner on second with third open is the lead runner, and the throw goes to third. With
        // first empty he is not forced, hence the other suffix.
        if (Occupied(Base::Second) && !Occupied(Base::Third)) {
            if (!Occupied(Base::First)) suffix = " FC";
            play.receiver = 5;
            if (play.position == 5) {
                // The third baseman charged the bunt: the pitcher throws to him at the bag.
                play.position = 1;
                // The fielder, his position, WhoAtPos and the notation switch to the pitcher
                // together. Otherwise the third baseman would get both the assist and the putout.
                play.fielder = Pitcher();
                p.WhoAtPos = 1;
                SetNotation("1");
            }
            ClearBase(Base::Second);
            // The man put out is already off second, so the runner from first can take it and
            // leave first to the batter.
            Advance(1, 0, 0);
        } else {
            // First is occupied and second empty whenever this is reached: SqueezeCalled says yes
            // to the other cases with a runner on third.
            play.receiver = 4;
            ClearBase(Base::First);
        }
        PlaceBatter(Base::First, false);
        AppendNotationWithFielder("-", play.receiver);
        AppendNotation(suffix);
        CreditAssist(play.fielder, play.position);
        CreditPutout(FielderAt(play.receiver), play.receiver);
        NameBatter(kPlayBuntLaidDown);
        NameFielder(kPlayBuntFielded, play);
        ShowText(kPlayBuntThrowToLeadRunner, RosterSlot(), g.id);
        NameBatter(kPlayBuntFieldersChoice);
    } else {
        // A caught bunt gives a putout without an assist. The runners stay, and the at-bat stands
        // because no sacrifice is credited.
        CreditPutout(play.fielder, play.position);
        ShowText(kPlayBuntPoppedUp, RosterSlot(), g.it);
        NameFielder(kPlayBuntCaught, play);
    }
    BatterFaced();
}

void PlayBunt(BuntPlay& play) {
    const GameStateRecord& g = GameState;
    PlayStateRecord& p = PlayState;
    // The value 4 in BuntFielder means the third baseman, position 5; other values are used as
    // positions unchanged.
    p.WhoAtPos = p.BuntFielder == 4 ? 5 : p.BuntFielder;
    play.position = p.WhoAtPos;
    play.fielder = FielderAt(play.position);
    SetFielderNotation(play.position);

    const bool pitchOut = StrategyFlags.PitchOutCalled;
    // A pitch-out with a runner on third and fewer than two outs goes on to the squeeze decision.
    // In other cases the pitch is voided and no out or batter faced is counted.
    if (pitchOut && !(Occupied(Base::Third) && g.Outs < 2)) {
        ShowLine(g.id, "Pitchout!");
        ShowLine(g.it, "The batter pulls the bat back...");
        ShowLine(g.it, "And the runner holds...");
        VoidPlateAppearance();
        SetNotation("");
        p.WhoAtPos = 0;
        return;
    }
    if (!pitchOut) {
        // The hit is tried before the out, so a bunt with the bases empty or two out can still
        // succeed.
        if (BuntBaseHit()) {
            BuntHit(play);
            return;
        }
        if (RunnersOnBase() == 0 || g.Outs == 2) {
            BatterThrownOut(play);
            return;
        }
    }
    // From here on there is at least one runner and fewer than two outs.
    const float z = SacrificeChance();
    if (Occupied(Base::Third) && SqueezeCalled())
        Squeeze(play, z);
    else
        Sacrifice(play, z);
}

}  // namespace

void BUNT() {
    // Declared outside the try block so that the handler can still print how far the play got.
    BuntPlay play;
    try {
        PlayBunt(play);
    } catch (const RunTimeError& e) {
        PrintAt(
            11, 30,
            "wag=" + Str(play.fielder.value()) + " WhoAtPos=" + Str(PlayState.WhoAtPos) + " n=" + Str(play.receiver),
            ColorSet.NormalAttr);
        ReportTrappedError("BUNT_Error", e);
    }
}

}  // namespace bb
