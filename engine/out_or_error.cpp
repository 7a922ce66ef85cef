#include "engine/out_or_error.h"

#include <algorithm>
#include <string_view>

#include "engine/bases.h"
#include "engine/error_trap.h"
#include "engine/fielding.h"
#include "engine/fielding_credits.h"
#include "engine/game_counters.h"
#include "engine/narration.h"
#include "engine/notation.h"
#include "engine/pitcher_endurance.h"
#include "engine/plate_appearance.h"
#include "engine/play_log.h"
#include "engine/plays.h"
#include "engine/scoring.h"
#include "engine/walks_strikeouts.h"
#include "screen/sound_effects.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/roster.h"

namespace bb {

namespace {

constexpr float kLeagueStrikeoutsPerOut = 0.239f;  // when the league line gives none

float LeagueStrikeoutRate() {
    const float l = LeagueAverages.LeagueStrikeoutsPerOut[GameState.id];
    return l > 0 ? l : kLeagueStrikeoutsPerOut;
}

// The chance that the batter strikes out against this pitcher.
float StrikeoutChance() {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    const float league = LeagueStrikeoutRate();
    const int32_t ab = r.SeasonAtBats(g.BattingSlot, g.it), h = r.SeasonHits(g.BattingSlot, g.it);
    const float batter = ab == h ? 0.25f : static_cast<float>(r.SeasonStrikeouts(g.BattingSlot, g.it)) / (ab - h);
    // A line without innings gives the pitcher no rate of his own: he counts as the league.
    const int32_t innings = r.SeasonAtBats(g.ip, g.id);
    const float pitcher = innings > 0 ? r.SeasonStrikeouts(g.ip, g.id) / (3.0f * innings) : league;
    return OddsRatio(batter, pitcher, league);
}

// A tired pitcher gives up more balls in the air.
float GroundBallDivisor() {
    const GameStateRecord& g = GameState;
    float k = 1.85f;
    if (TeamInfo.TeamRestRules[g.id] && Roster.SeasonGames(g.ip, g.id) != 0 && Roster.SeasonAtBats(g.ip, g.id) != 0) {
        const float f = GamePitchingLine.PitchCount[g.id] / static_cast<float>(PitcherEndurance(Pitcher(), g.id));
        k = std::min(1.85f + (0.25f * f - 0.15f), 2.2f);
    }
    return k;
}

void GroundBall(float share) {
    GameStateRecord& g = GameState;
    PlayStateRecord& p = PlayState;
    const int32_t position = GroundBallFielder(share);
    p.WhoAtPos = position;
    // The pitcher is rated by the league's pitchers, not by his own line.
    const RosterSlot fielder = position == 1 ? Pitcher() : FielderAt(position);
    const float rating = position == 1 ? StartupTables.LeagueFieldingPct[1] : FieldingRating(fielder);

    if (Rnd() <= 0.98f * rating) {
        SetFielderNotation(position);
        Ground();
        CreditPitcherOuts(1);
        return;
    }

    // Misplayed: the error cost the out the batter would have made.
    p.ErrorAdvance = true;
    ChargeError(fielder, position, ErrorCost::CostAnOut);
    ShowText(PlayGrounderKey(position, 1), fielder, g.id);
    switch (p.BuntFielder) {
        case 1:
            if (position == 3)
                ShowLine(g.id, "He flips to the pitcher covering...");
            else
                ShowText(PlayGrounderKey(position, 2), fielder, g.id);
            ShowText(kPlayWildThrow, fielder, g.id);
            p.ReachedOnError = true;
            break;
        default:
            if (position < 3) {
                ShowText(PlayMisplayKey(position, 0), fielder, g.id);
                p.InfieldHit = true;
            } else if (p.BuntFielder == 3 || p.BuntFielder == 4) {
                ShowText(PlayMisplayKey(position, 1), fielder, g.id);
                p.InfieldHit = true;
            } else {
                // Through to the outfield.
                ShowText(PlayMisplayKey(position, 2), fielder, g.id);
            }
            break;
    }
    ShowText(kPlayErrorCharged, fielder, g.id);
    SetNotationWithFielder("E-", position);
    HitSingle();
}

// Who takes a ball in the air to the outfielder o: an infielder drifting out,
// the catcher under a pop-up behind the plate, or the outfielder.
int32_t AirBallFielder(int32_t outfielder, float r1) {
    switch (outfielder) {
        case 7:
            if (r1 <= 0.24f) return 7 - RandomInt(2);
            return 7;
        case 8:
            if (r1 <= 0.1f) return 4;
            if (r1 <= 0.2f) return 6;
            if (r1 <= 0.47f) return 8;
            if (r1 < 0.52f) return 2;
            return 8;
        default:
            if (r1 <= 0.24f) return 5 - RandomInt(2);
            return 9;
    }
}

void BallInTheAir(float share) {
    GameStateRecord& g = GameState;
    PlayStateRecord& p = PlayState;
    bool foul = false;
    const float r1 = Rnd();
    const int32_t outfielder = FlyBallFielder(share);
    const int32_t position = AirBallFielder(outfielder, r1);
    p.WhoAtPos = position;
    const RosterSlot fielder = FielderAt(position);
    p.NoRbiOnPlay = false;
    const float r2 = Rnd();
    const bool infielder = position < 7;

    if (infielder) {
        if (r2 < 0.1f && position != 2) {
            ShowText(kPlayLinerToInfield, fielder, g.id);
            ShowSound(PlaySoundEffect6);
            // The fly play reads it as the chance of a line-drive double play.
            p.NoRbiOnPlay = r2 < 0.05f || StrategyFlags.HitAndRunCalled;
        } else {
            ShowSound(PlaySoundEffect2);
            ShowText(kPlayPopUp, RosterSlot(), g.it);
            ShowText(kPlayPopUpFielder, fielder, g.id);
            const float r3 = Rnd();
            foul = ((position == 5 || position == 3) && r3 < 0.3f) || (position == 2 && r3 < 0.7f);
            if (foul) ShowText(kPlayFoulPopUp, fielder, g.id);
        }
    }

    const float rating = FieldingRating(fielder);
    bool deep = Rnd() < 0.11f;
    bool quickTag = false;
    std::string_view variant = "00";
    bool caught;
    if (!infielder && Rnd() < 0.06f) {
        // A long drive is always hauled in.
        if (PlaysShown()) {
            PlaySoundEffect5();
            ShowText(kPlayLongDrive, fielder, g.id);
            ShowText(Rnd() < 0.1f ? kPlayLongDriveAtTheWall : kPlayLongDriveCarrying, fielder, g.id);
        }
        variant = "01";
        deep = true;
        quickTag = true;
        caught = true;
    } else {
        if (!infielder) {
            variant = Rnd() < 0.5f ? "01" : "02";
            if (PlaysShown()) {
                if (deep) {
                    if (variant == "01")
                        PlaySoundEffect5();
                    else
                        PlaySoundEffect3();
                    const int32_t detail = variant == "01" ? 1 : 2;
                    for (int32_t step = 1; step <= 3; ++step) ShowText(PlayDeepFlyKey(step, detail), fielder, g.id);
                } else {
                    PlaySoundEffect4();
                    ShowText(kPlayFly, fielder, g.id);
                    ShowText(kPlayFlyFielder, fielder, g.id);
                }
            } else {
                // Nothing shown: the runners cannot read the depth of the fly from its words.
                quickTag = Rnd() < 0.38f;
            }
        }
        const float catchChance = infielder ? std::min(1.03f * rating, 0.99999f) : rating + 0.4f * (1 - rating);
        caught = Rnd() <= catchChance;
    }

    if (caught) {
        SetFielderNotation(position);
        if (foul) AppendNotation(" (Foul)");
        CreditPutout(fielder, position);
        FLY(p.NoRbiOnPlay, deep, quickTag, variant);
        CreditPitcherOuts(1);
        return;
    }

    if (Occupied(Base::First) && Occupied(Base::Second) && g.Outs < 2 && infielder && !foul) {
        // Infield fly: the batter is out, nobody moves, no error. The out is
        // the infielder's putout, so that putouts and outs agree.
        ShowText(kPlayDropsTheBall, fielder, g.id);
        ShowLine(g.id, "Infield fly rule is in effect! (No error)");
        ShowLine(g.id, "Batter is declared out! No advance...");
        SetNotationWithFielder("I-FLY-", position);
        AddHalfInningOut();
        CreditPitcherOuts(1);
        CreditPutout(fielder, position);
        return;
    }

    p.ErrorAdvance = true;
    ChargeError(fielder, position, ErrorCost::CostAnOut);
    ShowText(kPlayDropsTheBall, fielder, g.id);
    ShowText(kPlayErrorCharged, fielder, g.id);
    SetNotationWithFielder("E-", position);
    if (foul) {
        std::string text = PlayState.ScoringNotation;
        text += " (Foul)";
        LogPlay(g.it, g.Ref, " ", text);
        VoidPlateAppearance();
        // The error stays charged, but the play it belonged to is taken back:
        // the same batter's next ball must not be played as a misplay.
        p.ErrorAdvance = false;
        p.ReachedOnError = false;
        p.InfieldHit = false;
        p.ErrorCommitted = false;
        return;
    }
    const bool sound = ConfigSettings.SoundOn;
    ConfigSettings.SoundOn = false;
    if (infielder) {
        p.InfieldHit = true;
        HitSingle();
    } else {
        HitDouble();
    }
    ConfigSettings.SoundOn = sound;
}

}  // namespace

void OUTorERR() {
    try {
        const GameStateRecord& g = GameState;
        const float p = StrikeoutChance();
        const float split = p + (1 - p) / GroundBallDivisor();
        float r;
        if (!StrategyFlags.HitAndRunCalled) {
            r = Rnd();
            if (r < p) {
                Strikeout();
                return;
            }
        } else {
            // The batter swings at anything: he puts the ball in play.
            const int32_t n = Round(1000 * (1 - p));
            r = (1000 - RandomInt(n)) / 1000.0f;
            AlwaysText(kPlayHitAndRunGoes, RosterSlot(), g.it);
        }
        const float share = LeftSideShare();
        if (r <= split)
            GroundBall(share);
        else
            BallInTheAir(share);
    } catch (const RunTimeError& e) {
        ReportTrappedError("OUTorERR_Error", e);
    }
}

void FieldingErrorCheck(int32_t position) {
    GameStateRecord& g = GameState;
    PlayStateRecord& p = PlayState;
    p.ErrorCommitted = false;
    const RosterSlot fielder = FielderAt(position);
    const float rating = FieldingRating(fielder);
    if (!(Rnd() >= rating + 0.5f * (1 - rating))) return;

    p.ErrorCommitted = true;
    ChargeError(fielder, position, ErrorCost::LetRunnersAdvance);
    if (PlaysShown()) {
        ShowText(Rnd() < 0.5f ? kPlayOutfieldBobble : kPlayOutfieldGetsBy, fielder, g.id);
        ShowText(RunnersOnBase() > 1 ? kPlayRunnersMoveUp : kPlayRunnerMovesUp, RosterSlot(), g.it);
    }
    const bool errorAdvance = p.ErrorAdvance;
    p.ErrorAdvance = true;
    Advance(1, 1, 1);
    p.ErrorAdvance = errorAdvance;
    AppendNotationWithFielder("/E-", position);
}

}  // namespace bb
