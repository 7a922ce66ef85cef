// The plate-appearance outcome engine: the batter's and the pitcher's season
// lines turned into event rates, adjusted, combined against the fielding
// team's league by the odds ratio, stacked into bands and settled by one
// draw; and the small rating helpers the managers share.
#pragma once

#include <cstdint>

#include "shared/matchup_rates.h"
#include "shared/slots.h"

namespace bb {

// Decides how the plate appearance ends (walk, hit batsman, single, double,
// triple, home run, or a ball in play for the out-or-error play), calls that
// outcome's procedure and adds the pitches of the plate appearance to the
// pitcher's count. Called once per plate appearance by the game loop.
void ResolvePlateAppearance();

// The cumulative limits of the outcome bands of the current plate
// appearance: a draw at or below IntentionalWalk is drawn again, one up to
// Walk is a walk, up to HitByPitch a hit batsman, and so on up to HomeRun;
// a draw above HomeRun is a ball in play (out or error). Computing them makes
// the form draw (with performance focusing) and raises the engine tallies.
struct OutcomeBands {
    float Adjustment = 1;  // the batter's adjustment, after its limits
    float IntentionalWalk = 0, Walk = 0, HitByPitch = 0, Single = 0, Double = 0, Triple = 0, HomeRun = 0;
    bool WalkAdjusted = false;  // a pitch-around or the after-home-run rule changed the walk
};
OutcomeBands PlateAppearanceBands();

// The stages of PlateAppearanceBands, in the order it runs them; each reads
// the game state as PlateAppearanceBands leaves it for them.

// The batter's and the pitcher's season lines, as single-precision numbers.
MatchupLines CurrentMatchupLines();

// The batter's adjustment: platoon, park, home advantage, infield, fatigue
// and (with performance focusing) form, within its limits -1.5..2.5. The
// form draw is made here; the home-run factor is his home-run form.
struct BatterAdjustment {
    float Adjustment = 1;
    float HomeRunFactor = 1;
};
BatterAdjustment PlateAppearanceAdjustment(const MatchupLines& lines);

// The hit-by-pitch chance, the batter's plate appearances and both sides'
// rates, adjusted for the strength of the two leagues.
MatchupRates PlateAppearanceRates(const MatchupLines& lines, float homeRunFactor);
// Cross-era normalisation of the batter's and the pitcher's rates, as the
// run's setting or a loaded neutral league asks.
void NormaliseAcrossEras(const MatchupLines& lines, MatchupRates& rates);
// A batter who has homered today is pitched more carefully.
void DiscountHomeRunsToday(MatchupRates& rates);

// The walk chance by the odds ratio, halved with the bases loaded; after a
// home run or against a pitch-around the walk rises at the cost of the
// batter's hit rates (and, after a home run, a hit batsman is likelier).
struct WalkChance {
    float Walk = 0;
    bool Adjusted = false;  // a pitch-around or the after-home-run rule changed it
};
WalkChance PlateAppearanceWalkChance(const MatchupLines& lines, MatchupRates& rates);

// The four hit chances by the odds ratio against the fielding team's league.
HitChances PlateAppearanceHitChances(const MatchupRates& rates);

// The cumulative bands, each hit band narrowed by the adjustment.
OutcomeBands StackOutcomeBands(float adjustment, const MatchupRates& rates, const WalkChance& walk,
                               const HitChances& hits);

// A pitcher's batters faced estimated from his season line (SO is not used).
float BattersFaced(float innings, float hits, float walks, float strikeouts);
// Hits weighted by their worth, with walks: the league's run environment.
float WeightedHits(float hits, float doubles, float triples, float homeRuns, float walks);

struct OnBaseSlugging {
    float OnBase = 0;
    float Slugging = 0;
};
// On-base average plus slugging of the player in a roster slot; 0 without
// at-bats. The second form also hands back the two parts.
float BatterOPS(RosterSlot slot, int32_t team);
float BatterOPS(RosterSlot slot, int32_t team, OnBaseSlugging& parts);

// Rates that enter the odds ratio are kept strictly between 0 and 1, so that
// a league rate of 0 (or a rate of 1 or more) divides by nothing and gives no
// NaN; a rate below zero counts as almost never.
float KeepRate(float rate);
// An estimate of plate appearances or batters faced that is not positive counts as 1.
float KeepFaced(float faced);
// The chance of an event for batter rate b against pitcher rate p in a
// league of rate l: the odds of both over the league's odds.
float OddsRatio(float batter, float pitcher, float league);

}  // namespace bb
