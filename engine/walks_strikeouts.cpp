/*
 * Plays the walk, the hit batsman and the strikeout from narration to statistics and score
 * notation. The batter is g.Ref of team g.it, the pitcher g.ip of team g.id, and both sides' game
 * lines are updated together. Walk and HitByPitch force the runners along, put the batter on first
 * and take back his at-bat. Strikeout books a complete out first; with the bases empty the ball
 * may then get away, and the out is undone again.
 */
#include "engine/walks_strikeouts.h"

#include <string>

#include "engine/bases.h"
#include "engine/fielding.h"
#include "engine/fielding_credits.h"
#include "engine/game_counters.h"
#include "engine/narration.h"
#include "engine/notation.h"
#include "engine/plate_appearance.h"
#include "engine/scoring.h"
#include "screen/formatting.h"
#include "screen/sound_effects.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/roster.h"

namespace bb {

namespace {

// Only the runners who must make room move up.
void ForceRunners() {
    // A runner moves only if each base behind him is taken. With runners on first and third, the
    // last case moves the one from first and leaves third alone.
    if (BasesLoaded())
        Advance(1, 1, 1);
    else if (Occupied(Base::First) && Occupied(Base::Second))
        Advance(1, 1, 0);
    else if (Occupied(Base::First))
        Advance(1, 0, 0);
}

// A walk or a hit batsman is no at-bat.
void TakeBackAtBat() {
    // Subtracts from the total and from the split by the pitcher's hand, so the at-bat must
    // already have been counted in both. Strikeout does not call this: a strikeout stays an
    // at-bat.
    const GameStateRecord& g = GameState;
    GameBattingLine.GameAtBats(g.Ref, g.it) -= 1;
    if (PitcherIsLeftHanded())
        GameBattingLine.GameAtBatsVsLeft(g.Ref, g.it) -= 1;
    else
        GameBattingLine.GameAtBatsVsRight(g.Ref, g.it) -= 1;
}

// The fixed width keeps the numbers in a list apart without separators: 7 is added as 07.
void AppendTwoDigits(std::string& list, int32_t number) { list += ZeroPad(std::to_string(number), 2); }

// The pitcher's chance of a wild pitch on the third strike.
float WildPitchChance() {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    const float walks = static_cast<float>(r.SeasonWalks(g.ip, g.id));
    const float faced = KeepFaced(BattersFaced(static_cast<float>(r.SeasonAtBats(g.ip, g.id)),
                                               static_cast<float>(r.SeasonHits(g.ip, g.id)), walks,
                                               static_cast<float>(r.SeasonStrikeouts(g.ip, g.id))));
    // The pitcher's walks per batter faced, relative to his league's rate, scale a small base
    // chance. At 0.10 against a league rate of 0.08 the factor is 1.25, and the result about
    // 0.0024.
    return walks / faced / KeepRate(LeagueAverages.LeagueWalkRate[g.id]) * 0.017f / 9;
}

}  // namespace

void Walk() {
    const GameStateRecord& g = GameState;
    // The intentional walk differs only in text and notation; runners and statistics are handled
    // the same way.
    const bool intentional = StrategyFlags.IntentionalWalkCalled;
    if (PlaysShown()) {
        PlaySoundEffect11();
        ShowText(intentional ? kPlayIntentionalWalk : kPlayWalk, AsRosterSlot(Batter()), g.it);
    }
    // Must come before PlaceBatter, so that first base is free for the batter.
    ForceRunners();
    PlaceBatter(Base::First, false);

    TakeBackAtBat();
    GameBattingLine.GameWalks(g.Ref, g.it) += 1;
    if (PitcherIsLeftHanded())
        GameBattingLine.GameWalksVsLeft(g.Ref, g.it) += 1;
    else
        GameBattingLine.GameWalksVsRight(g.Ref, g.it) += 1;
    GamePitchingLine.GameWalksAllowed(g.ip, g.id) += 1;
    SetNotation(intentional ? "Int BB" : "BB");
}

void HitByPitch() {
    const GameStateRecord& g = GameState;
    if (PlaysShown()) {
        PlaySoundEffect11();
        ShowText(kPlayHitByPitchComing, AsRosterSlot(Batter()), g.it);
        ShowText(kPlayHitByPitch, AsRosterSlot(Batter()), g.it);
    }
    ForceRunners();
    PlaceBatter(Base::First, false);

    TakeBackAtBat();
    GameBattingLine.GameHitByPitch(g.Ref, g.it) += 1;
    GamePitchingLine.GameHitBatsmen(g.ip, g.id) += 1;
    SetNotation("HBP");
    std::string& list = GameEventLists.HitByPitchList[g.id];
    // Four digits for each event, pitcher first and batter second: pitcher 7 hitting batter 12
    // adds 0712.
    AppendTwoDigits(list, g.ip);
    AppendTwoDigits(list, g.Ref);
    EngineDiagnostics.DiagHitByPitch += 1;
}

void Strikeout() {
    const GameStateRecord& g = GameState;
    // Kept for the whole play: the putout, its withdrawal and the passed ball must all concern the
    // same catcher.
    const RosterSlot catcher = FielderAt(2);
    AddHalfInningOut();
    GameBattingLine.GameStrikeouts(g.Ref, g.it) += 1;
    if (PitcherIsLeftHanded())
        GameBattingLine.GameStrikeoutsVsLeft(g.Ref, g.it) += 1;
    else
        GameBattingLine.GameStrikeoutsVsRight(g.Ref, g.it) += 1;
    CreditPitcherOuts(1);
    GamePitchingLine.GameStrikeoutsPitched(g.ip, g.id) += 1;
    CreditPutout(catcher, 2);

    if (PlaysShown()) {
        // With the hit-and-run on, the batter is swinging, so no choice between swinging and
        // looking is drawn.
        if (StrategyFlags.HitAndRunCalled) {
            ShowLine(g.it, "Swing and a miss!");
            ShowLine(g.it, "Struck him out!");
            PlaySoundEffect10();
        } else {
            const bool swinging = Rnd() < 0.5f;
            ShowText(swinging ? kPlayStrikeoutPitchSwinging : kPlayStrikeoutPitchLooking, AsRosterSlot(Batter()), g.it);
            ShowText(swinging ? kPlayStrikeoutSwinging : kPlayStrikeoutLooking, AsRosterSlot(Batter()), g.it);
            if (swinging)
                PlaySoundEffect10();
            else
                PlaySoundEffect11();
        }
    }
    SetNotation("K");

    // The third strike can get away only with nobody on base to hold.
    if (RunnersOnBase() != 0) return;
    // One number decides both mishaps, the wild pitch taking the lowest range. With w at 0.002 and
    // a catcher rated 0.9, u below 0.002 is a wild pitch, from there to below 0.005 a passed ball,
    // and anything higher leaves the out standing.
    const float u = Rnd();
    const float w = WildPitchChance();
    bool wildPitch = false;
    if (w > u) {
        wildPitch = true;
        AppendTwoDigits(GameEventLists.WildPitchList[g.id], g.ip);
        AppendNotation("-DTS WP");
    } else if (0.03f * (1 - FieldingRating(catcher)) + w > u) {
        AppendTwoDigits(GameEventLists.PassedBallList[g.id], PlayerInSlot(catcher, g.id).value());
        AppendNotation("-DTS PB");
    } else {
        return;
    }

    // Undoes the three entries that belong to the out: the inning's out, the pitcher's out and the
    // catcher's putout. The strikeout itself stays with batter and pitcher, and K stays in front
    // of the added notation.
    GameState.Outs -= 1;
    CreditPitcherOuts(-1);
    TakeBackPutout(catcher, 2);
    if (PlaysShown()) {
        ShowLine(g.id, "The ball gets away!");
        ShowLine(g.it, "And the batter is going to be safe at first!");
        ShowLine(g.id, wildPitch ? "Score that one a 'wild pitch'" : "Score that one a 'passed ball'");
    }
    PlaceBatter(Base::First, true);
}

}  // namespace bb
