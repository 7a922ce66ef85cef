/*
 * Plays what happens on a pitch. PitchEvents tries the special events in a fixed order, from the
 * throw to first through pitch-out, bunt, steal, hit-and-run and the pitch that gets away to the
 * long foul, and the first one that takes effect ends the pass; the full plate appearance is
 * resolved when none does. AfterPitch then logs the play, counts the at-bat, repaints the screen
 * and clears the queued lines. It adds an at-bat for every event, so an event that leaves the
 * batter at the plate must take his plate appearance back first.
 */
#include "main/pitch_events.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/bases.h"
#include "engine/bunts.h"
#include "engine/fielding.h"
#include "engine/fielding_credits.h"
#include "engine/game_counters.h"
#include "engine/plate_appearance.h"
#include "engine/play_log.h"
#include "engine/roster.h"
#include "engine/scoring.h"
#include "engine/steals.h"
#include "engine/walks_strikeouts.h"
#include "platform/clock.h"
#include "screen/banners.h"
#include "screen/field_diagram.h"
#include "screen/formatting.h"
#include "screen/graphics_window.h"
#include "screen/play_keys.h"
#include "screen/play_text.h"
#include "screen/play_ticker.h"
#include "screen/scoreboard.h"
#include "screen/screen_stack.h"
#include "screen/sound_effects.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/play_by_play.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"
#include "shared/sim_line.h"

namespace bb {

namespace {

constexpr int32_t kCaughtStealingDoublePlay = 90;
// A pitch gets away (a wild pitch or a passed ball) at most this often, so
// that the batter always gets his turn: a pitcher's walks against a league
// line of hardly any walks would otherwise make every pitch a wild one and
// the inning endless.
constexpr float kMaxGetAwayChance = 0.5f;

bool Human(int32_t team) { return !TeamState.ComputerManages[team]; }

void BatterFaced() {
    const GameStateRecord& g = GameState;
    GamePitchingLine.GameBattersFaced(g.ip, g.id) += 1;
}

GameStep WalkBatter() {
    Walk();
    BatterFaced();
    NewCount();
    return GameStep::AfterPitch;
}

GameStep TakenBack() {
    VoidPlateAppearance();
    return GameStep::AfterPitch;
}

PlayKey RunnersMoveKey(int32_t occupied) { return occupied > 1 ? kPlayRunnersMoveUp : kPlayRunnerMovesUp; }

GameStep Pickoff() {
    GameStateRecord& g = GameState;
    const int32_t runner = g.RunnerOnFirst;
    if (g.PlayDelay != 0) {
        AddPlayByPlayLine(g.id, "Throw to first...");
        LookupPlayText(kPlayPickedOff, runner, g.it);
        LookupPlayText(kPlayBangBangPlay, 0, g.it);
    }
    g.RunnerOnFirst = 0;
    LogPlay(g.it, Roster.SlotPlayerNo(runner, g.it), "1", "1-3 PkOff");
    g.Outs += 1;
    GamePitchingLine.GameOuts(g.ip, g.id) += 1;
    CreditAssist(RosterSlot(g.ip), 1);
    CreditPutout(FielderAt(3), 3);
    return TakenBack();
}

GameStep ThrowBack() {
    if (GameState.PlayDelay != 0) {
        AddPlayByPlayLine(GameState.id, "Throw to first, the runner back...");
        ShowPlayByPlay(true, false);
        PlayByPlay.PlayTextCount = 0;
    }
    VoidPlateAppearance();
    GameLoop.AfterPickoffThrow = true;
    return GameStep::AfterPitch;
}

GameStep WildPitch() {
    GameStateRecord& g = GameState;
    if (g.PlayDelay != 0) {
        LookupPlayText(kPlayWildPitch, 0, g.id);
        LookupPlayText(RunnersMoveKey(RunnersOnBase()), 0, g.it);
    }
    // Drawn before the sound setting is looked at, so switching the sound on or off leaves the
    // order of random numbers unchanged.
    const float r = Rnd();
    if (ConfigSettings.SoundOn && r < 0.33f) {
        plat::SleepMs(1000);
        PlayWav("15533.wav");
    }
    PlayState.ErrorAdvance = true;
    Advance(1, 1, 1);
    PlayState.ErrorAdvance = false;
    LogPlay(g.it, 0, "5", "WP");
    GameEventLists.WildPitchList[g.id] += ZeroPad(LTrim(Str(g.ip)), 2);
    ProgramTallies.DiagWildPitches += 1;
    GameLoop.WildPitchBalls += 1;
    // Balls from pitch-outs and wild pitches are added together: two of each make 4, which walks
    // the batter after the runners have already moved up.
    if (g.PitchOutCount + GameLoop.WildPitchBalls > 3) return WalkBatter();
    return TakenBack();
}

GameStep PassedBall() {
    GameStateRecord& g = GameState;
    if (g.PlayDelay != 0) {
        AddPlayByPlayLine(g.id, "The pitch gets by the catcher...");
        AddPlayByPlayLine(g.id, "That will be a passed ball!");
        LookupPlayText(RunnersMoveKey(RunnersOnBase()), 0, g.it);
    }
    PlayState.ErrorAdvance = true;
    Advance(1, 1, 1);
    PlayState.ErrorAdvance = false;
    LogPlay(g.it, 0, "5", "PB");
    const int32_t catcher = Roster.SlotPlayerNo(FielderSlot(2), g.id);
    GameEventLists.PassedBallList[g.id] += ZeroPad(LTrim(Str(catcher)), 2);
    ProgramTallies.DiagPassedBalls += 1;
    return TakenBack();
}

// The ball goes to the batter's pull side, left field (7) for a right-hander and right field (9)
// for a left-hander. A batter marked neither way is taken to bat opposite the pitcher's hand, so a
// left-handed pitcher gives 7. In 15 percent of cases the side is then turned round.
GameStep LongFoul() {
    const GameStateRecord& g = GameState;
    PlayStateRecord& ps = PlayState;
    const char bats = Roster.BatsThrows(g.BattingSlot, g.it);
    if (bats == 'R')
        ps.WhoAtPos = 7;
    else if (bats == 'L')
        ps.WhoAtPos = 9;
    else
        ps.WhoAtPos = UChar(Roster.BatsThrows(g.ip, g.id)) == 'L' ? 7 : 9;
    const float other = Rnd();
    if (other < 0.15f) ps.WhoAtPos = ps.WhoAtPos == 7 ? 9 : 7;
    PlaySoundEffect5();
    const int32_t fielder = FielderSlot(ps.WhoAtPos);
    LookupPlayText(kPlayLongDrive, fielder, g.id);
    const float wall = Rnd();
    LookupPlayText(wall < 0.1f ? kPlayLongDriveAtTheWall : kPlayLongDriveCarrying, fielder, g.id);
    AddPlayByPlayLine(g.it, "Foul ball!");
    return TakenBack();
}

// Home runs per at-bat divided by 15: 30 in 500 at-bats gives 0.004, or one such foul in 250
// chances. Without at-bats the chance is 0, which also avoids the division.
float LongFoulChance() {
    const GameStateRecord& g = GameState;
    const int32_t ab = Roster.SeasonAtBats(g.BattingSlot, g.it);
    if (ab <= 0) return 0.0f;
    return static_cast<float>(Roster.SeasonHomeRuns(g.BattingSlot, g.it)) / (15.0f * static_cast<float>(ab));
}

// The bullpen of a human team cools down with every pitch.
void WarmUpCounters() {
    const GameStateRecord& g = GameState;
    if (!ConfigSettings.WarmupRule) return;
    auto& warm = BullpenGame.WarmUp;
    for (int32_t p = FirstPitcherSlot; p <= MaxPitcherSlot; ++p) {
        if (Human(g.id) && warm(p, g.id) > 0) {
            warm(p, g.id) -= 1;
            int32_t& rest = SimLine.RestDays(p, g.id);
            // Days of rest turn negative when the warm-up count runs out: a count of 1 with 3 days
            // becomes 0 and -3. The test for rest above 0 keeps a value already turned from being
            // turned back.
            if (warm(p, g.id) == 0 && rest > 0) rest = -rest;
        }
        if (Human(g.it) && warm(p, g.it) > 2) warm(p, g.it) -= 1;
    }
}

// A strikeout on the hit-and-run: the runners were going, so the steal is
// played out (fewer than three outs); a runner caught makes a double play.
GameStep StrikeoutOnHitAndRun() {
    const GameStateRecord& g = GameState;
    PlayStateRecord& ps = PlayState;
    Strikeout();
    BatterFaced();
    if (g.Outs < 3) {
        ps.ForcedPlayCode = 0;
        STEAL();
        if (ps.ForcedPlayCode == kCaughtStealingDoublePlay) {
            ps.ScoringNotation += " DP";
            LineScore.TeamDoublePlays[g.id] += 1;
            ps.ForcedPlayCode = 0;
        }
        // The steal took the plate appearance back; the strikeout stands.
        if (ps.PlateAppearanceVoided) {
            // With the flag down, AfterPitch logs the strikeout. The order pointer and the at-bats
            // are put forward by one to cancel what the taking back removed; AfterPitch then adds
            // its usual at-bat.
            ps.PlateAppearanceVoided = false;
            TeamState.BattingOrderPointer[g.it] += 1;
            GameBattingLine.GameAtBats(g.Ref, g.it) += 1;
            if (PitcherIsLeftHanded())
                GameBattingLine.GameAtBatsVsLeft(g.Ref, g.it) += 1;
            else
                GameBattingLine.GameAtBatsVsRight(g.Ref, g.it) += 1;
        }
    }
    return GameStep::AfterPitch;
}

}  // namespace

float HitAndRunStrikeoutChance() {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    const double batterFaced = r.SeasonAtBats(g.BattingSlot, g.it) + 1.09 * r.SeasonWalks(g.BattingSlot, g.it);
    const double pitcherFaced =
        BattersFaced(static_cast<float>(r.SeasonAtBats(g.ip, g.id)), static_cast<float>(r.SeasonHits(g.ip, g.id)),
                     static_cast<float>(r.SeasonWalks(g.ip, g.id)), static_cast<float>(r.SeasonStrikeouts(g.ip, g.id)));
    const double league = LeagueAverages.LeagueStrikeoutRate[g.id];
    // The league rate and one minus it are both divisors, so it must lie strictly between 0 and 1.
    if (batterFaced <= 0 || pitcherFaced <= 0 || league <= 0 || league >= 1) return 0.0f;
    const double b = r.SeasonStrikeouts(g.BattingSlot, g.it) / batterFaced;
    const double p = r.SeasonStrikeouts(g.ip, g.id) / pitcherFaced;
    const double odds = b * p / league;
    const double denominator = odds + (1 - b) * (1 - p) / (1 - league);
    if (denominator == 0 || !std::isfinite(denominator)) return 0.0f;
    return static_cast<float>(odds / denominator);
}

// Scales 0.017 by the pitcher's walk rate against the league's: 0.12 against 0.08 gives 0.0255,
// and half of that with a runner on third.
float WildPitchChance() {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    const double faced =
        BattersFaced(static_cast<float>(r.SeasonAtBats(g.ip, g.id)), static_cast<float>(r.SeasonHits(g.ip, g.id)),
                     static_cast<float>(r.SeasonWalks(g.ip, g.id)), static_cast<float>(r.SeasonStrikeouts(g.ip, g.id)));
    const double league = LeagueAverages.LeagueWalkRate[g.id];
    if (faced <= 0 || league <= 0) return 0.0f;
    double wp = r.SeasonWalks(g.ip, g.id) / faced / league * 0.017;
    if (g.RunnerOnThird != 0) wp /= 2;
    // Written as a negation so that a NaN also ends as 0.
    if (!(wp > 0)) return 0.0f;
    return static_cast<float>(std::min<double>(wp, kMaxGetAwayChance));
}

GameStep PitchEvents() {
    GameStateRecord& g = GameState;
    GameLoopRecord& l = GameLoop;
    const StrategyFlagsRecord& s = StrategyFlags;

    // One draw serves both outcomes. At speed 8 a value under 0.004 picks the runner off, and one
    // from there up to 0.2 is a throw that finds him safe.
    const float r = Rnd();
    if (g.RunnerOnFirst != 0 && g.RunnerOnSecond == 0 && std::abs(LineScore.TeamRuns[1] - LineScore.TeamRuns[2]) < 3) {
        const int32_t speed = Roster.Speed(g.RunnerOnFirst, g.it);
        if (speed > 4) {
            if (speed * 0.0005f > r) return Pickoff();
            if (speed * 0.025f > r) return ThrowBack();
        }
    }

    if (s.PitchOutCalled && RunnersOnBase() > 0) {
        // This pitch-out would be the fourth ball, so the batter walks at once and no runner's
        // move is played.
        if (l.WildPitchBalls + g.PitchOutCount == 3) return WalkBatter();
        AddPlayByPlayLine(g.id, "Pitch Out!");
        g.PitchOutCount += 1;
        // When a play is on, the pitch-out falls through to its branch below, where steal and
        // hit-and-run test PitchOutCalled again.
        if (!s.StealCalled && !s.BuntCalled && !s.HitAndRunCalled) {
            PlaySoundEffect11();
            AddPlayByPlayLine(g.it, "Runner not going...");
            if (ScreenLayout.GameScreenOn) ShowPlayByPlay(true, false);
            return TakenBack();
        }
    }

    if (s.BuntCalled) {
        BUNT();
        NewCount();
        return GameStep::AfterPitch;
    }

    if (s.StealCalled) {
        const int32_t lead =
            g.RunnerOnThird != 0 ? g.RunnerOnThird : (g.RunnerOnSecond != 0 ? g.RunnerOnSecond : g.RunnerOnFirst);
        if (lead != 0) {
            ManagerTally.TeamManageTally[g.it] += 1;
            ManagerTally.BatterManageTally(Roster.SlotPlayerNo(lead, g.it), g.it) += 1;
        }
        const float holds = Rnd();
        // In 12 percent of cases the runner stays put. After a pitch-out that ends the pitch;
        // otherwise control goes on below and the batter's turn is played.
        if (holds < 0.12f && lead != 0) {
            if (g.PlayDelay != 0) LookupPlayText(kPlayRunnerNotGoing, g.RunnerOnFirst, g.it);
            if (s.PitchOutCalled) {
                PlaySoundEffect11();
                return TakenBack();
            }
        } else {
            PlaySoundEffect11();
            STEAL();
            return GameStep::AfterPitch;
        }
    }

    if (s.HitAndRunCalled) {
        if (s.PitchOutCalled) {
            STEAL();
            return GameStep::AfterPitch;
        }
        const float k = HitAndRunStrikeoutChance();
        // One draw again covers two outcomes: with a chance of 0.20, a value under 0.20 is a
        // strikeout, one from 0.20 up to 0.35 a miss with the runners going, and anything higher
        // goes on to the events below.
        const float r2 = Rnd();
        if (k > r2) return StrikeoutOnHitAndRun();
        if (k + 0.15f > r2) {
            PlaySoundEffect10();
            AddPlayByPlayLine(g.it, "Swing and a miss....");
            STEAL();
            return GameStep::AfterPitch;
        }
    }

    if (RunnersOnBase() > 0) {
        const float r3 = Rnd();
        const float wp = WildPitchChance();
        if (wp > r3) return WildPitch();
        const float c = FieldingRating(RosterSlot(FielderSlot(2)));
        // Wild pitch and passed ball share the draw, so their sum is held to kMaxGetAwayChance. A
        // catcher rated 0.9 adds 0.007; a rating above 1 would turn the chance negative and is
        // held at 0.
        const float pb = std::clamp(0.07f * (1 - c), 0.0f, kMaxGetAwayChance - wp);
        if (wp + pb > r3) return PassedBall();
    }

    if (g.PlayDelay != 0) {
        const float foul = Rnd();
        if (foul < LongFoulChance()) return LongFoul();
    }

    // Reached when no event above ended the pass, so a bunt, a steal that is run or a wild pitch
    // does not cool the bullpen.
    WarmUpCounters();

    BatterFaced();
    ResolvePlateAppearance();
    NewCount();
    if (g.PlayDelay > 0 && ScreenLayout.GameScreenOn) {
        DrawBatterTag("", "", 1);
        if (ScreenLayout.GraphicsWindow) RedrawGraphicsWindow();
    }
    return GameStep::AfterPitch;
}

GameStep AfterPitch() {
    const GameStateRecord& g = GameState;
    GameLoopRecord& l = GameLoop;
    PlayStateRecord& ps = PlayState;
    if (!ps.PlateAppearanceVoided) {
        LogPlay(g.it, g.Ref, l.PinchHitterUp ? "8" : " ", ps.ScoringNotation);
        // A runner out on the play gets an entry of his own. The runs are read again first, since
        // the play may have scored some, and the field is cleared so that he is not logged twice.
        if (ps.RunnerOutPlayer != 0) {
            ps.RunsBeforePlay = LineScore.TeamRuns[g.it];
            LogPlay(g.it, ps.RunnerOutPlayer, LTrim(Str(ps.RunnerOutBase)), ps.RunnerOutNotation);
            ps.RunnerOutPlayer = 0;
        }
        // Left standing when the plate appearance was taken back, since the pinch hitter is still
        // at the plate.
        l.PinchHitterUp = false;
    }

    // Every event counts an at-bat; the engine and the taking back of the
    // plate appearance have already taken back those that are not.
    GameBattingLine.GameAtBats(g.Ref, g.it) += 1;
    if (PitcherIsLeftHanded())
        GameBattingLine.GameAtBatsVsLeft(g.Ref, g.it) += 1;
    else
        GameBattingLine.GameAtBatsVsRight(g.Ref, g.it) += 1;

    if (ScreenLayout.GameScreenOn) {
        ShowPlayByPlay(true, true);
        DrawScoreboard(l.ScoreboardRedrawFrame, l.ScoreboardRedrawAll);
        DrawRunners();
        if (ScreenLayout.GraphicsWindow) RedrawGraphicsWindow();
    }
    l.ScoreboardRedrawFrame = l.ScoreboardRedrawAll = false;
    // The next play must not read this one's lines.
    PlayByPlay.PlayTextCount = 0;

    if (g.PlayDelay != 0) plat::SleepMs(1000LL * g.PlayDelay);
    if (ps.HomeRunHit && g.PlayDelay > 0) {
        PushScreen();
        HomeRunBanner();
        PopScreen();
    }
    // The offer made by VisitMound lasts until the next pitch has been played.
    ps.DoubleSwitchOffer = false;
    return GameStep::AfterPlay;
}

}  // namespace bb
