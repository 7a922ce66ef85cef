#include "engine/plate_appearance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "shared/config_settings.h"
#include "shared/engine_diagnostics.h"
#include "shared/engine_memo.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/play_results.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/sim_line.h"

using namespace bb;
using namespace enginetest;

namespace {

std::vector<float> Limits(const OutcomeBands& b) {
    return {b.Adjustment, b.IntentionalWalk, b.Walk, b.HitByPitch, b.Single, b.Double, b.Triple, b.HomeRun};
}

class PlateAppearanceTest : public EngineTest {};

// League totals in which the fielding team's league (2) scores at twice the
// rate of the batting team's (1): weighted hits per out 0.5 against 1.
void FieldingLeagueScoresTwiceAsMuch() {
    LeagueAveragesRecord& a = LeagueAverages;
    for (int32_t league = 1; league <= 2; ++league) {
        a.LeagueInnings[league] = 1400;
        a.LeagueHits[league] = 1300 * league;
        a.LeagueDoubles[league] = 250 * league;
        a.LeagueTriples[league] = 30 * league;
        a.LeagueHomeRuns[league] = 150 * league;
        a.LeagueWalks[league] = 500 * league;
    }
}

}  // namespace

TEST(RatingHelpers, Formulas) {
    EXPECT_FLOAT_EQ(BattersFaced(200, 190, 60, 150), 2.916f * 200 + 250);
    EXPECT_FLOAT_EQ(WeightedHits(150, 30, 5, 20, 60), 95 + 48 + 11 + 60 + 42);
    EXPECT_FLOAT_EQ(OddsRatio(0.1f, 0.1f, 0.1f), 0.1f);
    // A league rate of 0 or 1 and rates outside 0..1 give a chance, never a NaN.
    for (float l : {0.0f, 1.0f, -0.5f, 2.0f}) {
        const float x = OddsRatio(0.2f, 0.3f, l);
        EXPECT_TRUE(x >= 0 && x <= 1) << l;
    }
    EXPECT_LT(OddsRatio(-0.02f, 0.2f, 0.15f), 1e-4f);  // a rate below zero: almost never
}

TEST_F(PlateAppearanceTest, BatterOpsAndItsParts) {
    OnBaseSlugging parts;
    EXPECT_NEAR(BatterOPS(RosterSlot(1), 1, parts), 210.0f / 560 + 250.0f / 500, 1e-6);
    EXPECT_NEAR(parts.OnBase, 210.0f / 560, 1e-6);
    EXPECT_NEAR(parts.Slugging, 0.5f, 1e-6);
    Roster.SeasonAtBats(1, 1) = 0;
    EXPECT_EQ(BatterOPS(RosterSlot(1), 1, parts), 0.0f);
    EXPECT_EQ(parts.OnBase, 0.0f);
}

// Reference values worked out by hand from the fixture's lines (batter
// 500 AB, 150 H, 30 2B, 5 3B, 20 HR, 60 BB against a pitcher with 200 IP,
// 190 H, 38 2B, 4 3B, 20 HR, 60 BB, 150 SO; both right-handed; the starter
// with no outs yet, the infield back; an intentional-walk share of 0.033).
TEST_F(PlateAppearanceTest, BandsForAFixedBatterAndPitcher) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<float> want;  // adj, b1 .. b7
    } cases[] = {
        {"plain", [] {}, {0.938f, 0.003505f, 0.0908173f, 0.0936977f, 0.2484408f, 0.3016219f, 0.3086968f, 0.3424817f}},
        {"bases loaded halve the walk only",
         [] {
             PutOn(Base::First, 7);
             PutOn(Base::Second, 8);
             PutOn(Base::Third, 9);
         },
         {0.938f, 0.003505f, 0.0471611f, 0.0500416f, 0.2047847f, 0.2579657f, 0.2650406f, 0.2988255f}},
        {"two home runs today halve his home-run rate",
         [] { GameBattingLine.GameHomeRuns(1, 1) = 2; },
         {0.938f, 0.003505f, 0.0908173f, 0.0936977f, 0.2484408f, 0.3016219f, 0.3086968f, 0.3255770f}},
        {"no home-run column: the league share of his hits",
         [] { TeamInfo.TeamPitcherHRData[2] = false; },
         {0.938f, 0.003505f, 0.0908173f, 0.0936977f, 0.2482886f, 0.3014696f, 0.3085446f, 0.3425419f}},
        {"home batter, home-field factor 3",
         [] {
             ConfigSettings.HomeFieldFactor = 3;
             GameState.it = 2;
             GameState.id = 1;
         },
         {0.968f, 0.003505f, 0.0908173f, 0.0936977f, 0.2517262f, 0.3052152f, 0.3122955f, 0.3461884f}},
        {"visiting batter, home-field factor 3",
         [] { ConfigSettings.HomeFieldFactor = 3; },
         {0.909668f, 0.003505f, 0.0908173f, 0.0936977f, 0.2453381f, 0.2982284f, 0.3052982f, 0.3389810f}},
        // Strength 120 against 100: s = 1.1 on both sides' ten rates.
        {"batting team's league stronger",
         [] { LeagueAverages.LeagueStrength[1] = 120; },
         {0.938f, 0.003505f, 0.1090330f, 0.1119135f, 0.2987678f, 0.3630206f, 0.3715802f, 0.4124097f}},
        // The batter into a league of twice the offence: k = 2, f = 1120 / 770.
        {"batter normalised into the other league",
         [] {
             FieldingLeagueScoresTwiceAsMuch();
             RunOptions.EraNormalization = "H";
         },
         {0.938f, 0.003505f, 0.1315029f, 0.1343834f, 0.3602837f, 0.4376116f, 0.4479107f, 0.4970847f}},
        // The pitcher into a league of half the offence: k = 1/2,
        // g = 0.5 x 833.2 / (583.2 + 95 + 30).
        {"pitcher normalised into the other league",
         [] {
             FieldingLeagueScoresTwiceAsMuch();
             RunOptions.EraNormalization = "V";
         },
         {0.938f, 0.003505f, 0.0552716f, 0.0581521f, 0.1495315f, 0.1809266f, 0.1850924f, 0.2050506f}},
        // Rest rules: 60 pitches against an endurance of 107 (3213 season
        // pitches over 30 games) in place of the starter's -0.05.
        {"rest rules: fatigue by pitches",
         [] {
             TeamInfo.TeamRestRules[2] = true;
             GamePitchingLine.PitchCount[2] = 60;
         },
         {0.9896308f, 0.003505f, 0.0908173f, 0.0936977f, 0.2540951f, 0.3078060f, 0.3148902f, 0.3488611f}},
        // The hit batsman five times as likely ("A"), a quarter as likely
        // ("h", upper-cased); the plate appearances grow or shrink with it.
        {"hit-by-pitch letter A",
         [] { Roster.PlayerCode51(1, 1) = 'A'; },
         {0.938f, 0.0034465f, 0.0892751f, 0.1036774f, 0.2558144f, 0.3081074f, 0.3150639f, 0.3482834f}},
        {"hit-by-pitch letter h",
         [] { Roster.PlayerCode51(1, 1) = 'h'; },
         {0.938f, 0.0035162f, 0.0911124f, 0.0918325f, 0.2470742f, 0.3004251f, 0.3075227f, 0.3414157f}},
        // A fast team reaches on errors more: e = 0.015 x 5 - 0.049 = 0.026,
        // 575.4 plate appearances; at 3.5 the term is not yet on.
        {"team mean speed 5",
         [] { TeamInfo.TeamMeanSpeed[1] = 5; },
         {0.938f, 0.0034411f, 0.0891332f, 0.0920136f, 0.2439108f, 0.2961221f, 0.3030677f, 0.3362352f}},
        {"team mean speed 3.5",
         [] { TeamInfo.TeamMeanSpeed[1] = 3.5f; },
         {0.938f, 0.003505f, 0.0908173f, 0.0936977f, 0.2484408f, 0.3016219f, 0.3086968f, 0.3424817f}},
    };
    for (const Case& c : cases) {
        BuildGame();
        c.setup();
        const std::vector<float> got = Limits(PlateAppearanceBands());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 2e-6) << c.name << " limit " << i;
    }
}

// The bands of a matchup are partly kept from one plate appearance to the
// next: a change to any line or setting they come from is seen at once, the
// same as with nothing kept.
TEST_F(PlateAppearanceTest, KeptFiguresFollowEveryChangeOfTheirInputs) {
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"batter's doubles", [] { Roster.SeasonDoubles(1, 1) += 10; }},
        {"batter's walks", [] { Roster.SeasonWalks(1, 1) += 10; }},
        {"batter's code", [] { Roster.PlayerCode51(1, 1) = 'A'; }},
        {"pitcher's innings", [] { Roster.SeasonAtBats(10, 2) += 20; }},
        {"pitcher's strikeouts only", [] { Roster.SeasonStrikeouts(10, 2) += 20; }},
        {"pitcher's home runs", [] { Roster.SeasonHomeRuns(10, 2) += 5; }},
        {"designated hitter", [] { GameState.DHInUse = true; }},
        {"no home-run column", [] { TeamInfo.TeamPitcherHRData[2] = false; }},
        {"year", [] { TeamInfo.TeamYear[1] = "1985"; }},
        {"year too long to keep", [] { TeamInfo.TeamYear[1] = "1985 season"; }},
        {"mean speed", [] { TeamInfo.TeamMeanSpeed[1] = 5; }},
        {"league single rate", [] { LeagueAverages.LeagueSingleRate[2] *= 1.2f; }},
        {"league walk rate", [] { LeagueAverages.LeagueWalkRate[2] *= 1.2f; }},
        {"league triple share", [] { LeagueAverages.LeagueTripleShare[2] *= 2; }},
        {"league strength", [] { LeagueAverages.LeagueStrength[1] = 120; }},
        {"era normalisation",
         [] {
             FieldingLeagueScoresTwiceAsMuch();
             RunOptions.EraNormalization = "B";
         }},
        {"league totals under normalisation",
         [] {
             FieldingLeagueScoresTwiceAsMuch();
             RunOptions.EraNormalization = "B";
             PlateAppearanceBands();
             LeagueAverages.LeagueHits[2] += 300;
         }},
        {"another pitcher", [] { GameState.ip = 11; }},
    };
    for (const Case& c : cases) {
        BuildGame();
        PlateAppearanceBands();  // kept for this batter and pitcher
        c.change();
        const std::vector<float> kept = Limits(PlateAppearanceBands());
        EngineMemo.Matchup.Clear();
        EXPECT_EQ(kept, Limits(PlateAppearanceBands())) << c.name;
    }
}

// The fixture's rates worked out by hand: 833.2 batters faced, a hit-by-pitch
// chance of 0.04 x 60 / 833.2, and 560 + 2.4 + 2.5 = 564.9 plate appearances.
TEST_F(PlateAppearanceTest, RatesOfBothSides) {
    const MatchupLines lines = CurrentMatchupLines();
    EXPECT_FLOAT_EQ(lines.Faced, 833.2f);
    for (const int32_t strength : {100, 120}) {
        LeagueAverages.LeagueStrength[1] = strength;
        const float s = strength == 100 ? 1.0f : 1.1f;  // half of the stronger league's edge
        const MatchupRates r = PlateAppearanceRates(lines, 1);
        EXPECT_NEAR(r.HitByPitch, 0.04f * 60 / 833.2f, 1e-7);
        EXPECT_NEAR(r.PlateAppearances, 564.9f, 1e-3);
        EXPECT_NEAR(r.IntentionalWalks, 0.033f * 60 / 564.9f, 1e-6);
        const std::vector<float> batter = {r.Batter.Singles, r.Batter.Doubles, r.Batter.Triples, r.Batter.HomeRuns,
                                           r.Batter.Walks};
        const std::vector<float> pitcher = {r.Pitcher.Singles, r.Pitcher.Doubles, r.Pitcher.Triples, r.Pitcher.HomeRuns,
                                            r.Pitcher.Walks};
        const std::vector<float> wantBatter = {95 / 564.9f, 30 / 564.9f, 5 / 564.9f, 20 / 564.9f, 0.967f * 60 / 564.9f};
        const std::vector<float> wantPitcher = {128 / 833.2f, 38 / 833.2f, 4 / 833.2f, 20 / 833.2f,
                                                0.967f * 60 / 833.2f};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(batter[i], s * wantBatter[i], 1e-6) << strength << " batter " << i;
            EXPECT_NEAR(pitcher[i], s * wantPitcher[i], 1e-6) << strength << " pitcher " << i;
        }
    }
    // The home-run form scales the batter's home runs only.
    LeagueAverages.LeagueStrength[1] = 100;
    EXPECT_NEAR(PlateAppearanceRates(lines, 1.5f).Batter.HomeRuns, 1.5f * 20 / 564.9f, 1e-6);
}

TEST_F(PlateAppearanceTest, NormalisationIntoTheOtherLeague) {
    FieldingLeagueScoresTwiceAsMuch();
    const MatchupLines lines = CurrentMatchupLines();
    const MatchupRates plain = PlateAppearanceRates(lines, 1);
    struct Case {
        const char* setting;
        float batter, pitcher;  // the factors on each side's rates
    } cases[] = {
        {"N", 1, 1},
        // k = 2 for the batter: 2 x 560 / (2 x 210 + 350); k = 1/2 for the
        // pitcher: 0.5 x 833.2 / (583.2 + 95 + 30).
        {"B", 1120.0f / 770, 416.6f / 708.2f},
        {"H", 1120.0f / 770, 1},
        {"V", 1, 416.6f / 708.2f},
    };
    for (const Case& c : cases) {
        RunOptions.EraNormalization = c.setting;
        MatchupRates r = plain;
        NormaliseAcrossEras(lines, r);
        EXPECT_NEAR(r.Batter.Singles, c.batter * plain.Batter.Singles, 1e-6) << c.setting;
        EXPECT_NEAR(r.Batter.Walks, c.batter * plain.Batter.Walks, 1e-6) << c.setting;
        EXPECT_NEAR(r.Pitcher.HomeRuns, c.pitcher * plain.Pitcher.HomeRuns, 1e-6) << c.setting;
        EXPECT_NEAR(r.Pitcher.Walks, c.pitcher * plain.Pitcher.Walks, 1e-6) << c.setting;
    }
}

TEST_F(PlateAppearanceTest, HomeRunsTodayAndTheWalkChanceOnHandMadeRates) {
    MatchupRates r;
    r.Batter = SideRates{0.15f, 0.05f, 0.005f, 0.04f, 0.09f};
    r.Pitcher.Walks = 0.07f;
    r.IntentionalShare = 0.1f;
    r.HitByPitch = 0.01f;
    r.PlateAppearances = 500;
    LeagueAverages.LeagueWalkRate[2] = 0.1f;  // the batter's rate is the league's: the pitcher's decides

    for (const auto& [today, factor] : {std::pair{0, 1.0f}, {1, 0.75f}, {2, 0.5f}, {3, 0.5f}}) {
        GameBattingLine.GameHomeRuns(1, 1) = today;
        MatchupRates t = r;
        DiscountHomeRunsToday(t);
        EXPECT_FLOAT_EQ(t.Batter.HomeRuns, factor * 0.04f) << today;
        EXPECT_FLOAT_EQ(t.Batter.Singles, 0.15f) << today;
    }

    MatchupLines lines;
    lines.Hits = 125;  // 0.25 a plate appearance
    MatchupRates t = r;
    EXPECT_NEAR(PlateAppearanceWalkChance(lines, t).Walk, 0.07f, 1e-6);
    PutOn(Base::First, 7);
    PutOn(Base::Second, 8);
    PutOn(Base::Third, 9);
    EXPECT_NEAR(PlateAppearanceWalkChance(lines, t).Walk, 0.035f, 1e-6);

    // Pitching around a batter who hits less than he walks: the hit factor
    // 0.25 / (0.25 + 0.035 - 0.0525) is held at 1, the walk rises by half.
    StrategyFlags.PitchAroundCalled = true;
    const WalkChance around = PlateAppearanceWalkChance(lines, t);
    EXPECT_TRUE(around.Adjusted);
    EXPECT_NEAR(around.Walk, 0.0525f, 1e-6);
    EXPECT_FLOAT_EQ(t.Batter.Singles, 0.15f);
    // A hitter whose hits fall below half his walk: the factor would be
    // negative and stops at its floor of 0.1.
    lines.Hits = 5;
    t = r;
    const WalkChance weak = PlateAppearanceWalkChance(lines, t);
    EXPECT_NEAR(weak.Walk, 0.0525f, 1e-6);
    EXPECT_NEAR(t.Batter.Singles, 0.1f * 0.15f, 1e-7);
    EXPECT_NEAR(t.Batter.HomeRuns, 0.1f * 0.04f, 1e-7);
    EXPECT_EQ(EngineDiagnostics.DiagPitchAroundMin, 1);
    EXPECT_EQ(t.Batter.Walks, r.Batter.Walks);
}

TEST_F(PlateAppearanceTest, HitChancesAndTheirStackedBands) {
    MatchupRates r;
    // Batter and pitcher at the league's rates hit at the league's rates.
    const LeagueAveragesRecord& a = LeagueAverages;
    r.Batter = r.Pitcher =
        SideRates{a.LeagueSingleRate[2], a.LeagueDoubleRate[2], a.LeagueTripleRate[2], a.LeagueHomeRunRate[2], 0.08f};
    const HitChances hits = PlateAppearanceHitChances(r);
    EXPECT_NEAR(hits.Single, a.LeagueSingleRate[2], 1e-6);
    EXPECT_NEAR(hits.Double, a.LeagueDoubleRate[2], 1e-6);
    EXPECT_NEAR(hits.Triple, a.LeagueTripleRate[2], 1e-6);
    EXPECT_NEAR(hits.HomeRun, a.LeagueHomeRunRate[2], 1e-6);

    r.IntentionalWalks = 0.004f;
    r.HitByPitch = 0.01f;
    WalkChance walk;
    walk.Walk = 0.08f;
    for (const float adjustment : {1.0f, 0.5f, -1.5f}) {
        const OutcomeBands b = StackOutcomeBands(adjustment, r, walk, hits);
        const float o = 1 - adjustment;
        auto width = [o](float share, float chance) { return std::max(1 - o * share, 0.0f) * chance; };
        EXPECT_FLOAT_EQ(b.IntentionalWalk, 0.004f);
        EXPECT_FLOAT_EQ(b.Walk, 0.084f);
        EXPECT_FLOAT_EQ(b.HitByPitch, 0.094f);
        EXPECT_NEAR(b.Single - b.HitByPitch, width(a.LeagueSingleShare[2], hits.Single), 1e-6) << adjustment;
        EXPECT_NEAR(b.HomeRun - b.Triple, width(a.LeagueHomeRunShare[2], hits.HomeRun), 1e-6) << adjustment;
        if (adjustment == 1.0f) {
            EXPECT_NEAR(b.HomeRun, 0.094f + hits.Single + hits.Double + hits.Triple + hits.HomeRun, 1e-6);
        }
    }
    EXPECT_EQ(EngineDiagnostics.DiagMatchUps, 3);
}

TEST_F(PlateAppearanceTest, PlatoonAdjustments) {
    struct {
        char batter, pitcher, tag;
        float adj;  // before the -0.052 of the infield and the fresh starter
    } cases[] = {
        {'R', 'R', ' ', -0.01f}, {'R', 'l', ' ', 0.02f}, {'L', 'r', ' ', 0.009f}, {'L', 'L', ' ', -0.02f},
        {'S', 'R', ' ', 0.0f},   {'R', 'L', 'X', 0.0f},  {'R', 'R', 'X', -0.01f},
    };
    for (auto c : cases) {
        BuildGame();
        Roster.BatsThrows(1, 1) = c.batter;
        Roster.BatsThrows(10, 2) = c.pitcher;
        Roster.PlatoonTag(1, 1) = c.tag;
        EXPECT_NEAR(PlateAppearanceBands().Adjustment, 1 - 0.052f + c.adj, 1e-6)
            << c.batter << " vs " << c.pitcher << " tag " << c.tag;
    }
}

TEST_F(PlateAppearanceTest, AdjustmentStaysWithinItsLimitsAndBandsNeverRunBackwards) {
    ConfigSettings.ParkEffects = true;
    for (float park : {5.0f, -5.0f}) {
        LeagueAverages.ParkBatFactor[1] = park;
        const OutcomeBands b = PlateAppearanceBands();
        EXPECT_FLOAT_EQ(b.Adjustment, park > 0 ? 2.5f : -1.5f);
        const std::vector<float> l = Limits(b);
        for (size_t i = 2; i < l.size(); ++i) EXPECT_GE(l[i], l[i - 1]) << park << " limit " << i;
    }
    // At -1.5 the single's factor 1 - 2.5 x 0.678 is below zero: no singles at all.
    const OutcomeBands b = PlateAppearanceBands();
    EXPECT_FLOAT_EQ(b.Single, b.HitByPitch);
    EXPECT_GT(b.Double, b.Single);
}

TEST_F(PlateAppearanceTest, EmptyLinesAndZeroLeagueRatesStillGiveBands) {
    SetBatter(1, 1, BatterLine{0, 0, 0, 0, 0, 0, 0});
    SetPitcher(2, 10, PitcherLine{0, 0, 0, 0, 0, 0, 0, 0, 0});
    SetLeague(2, LeagueLine{0, 0, 0, 0, 0, 0});
    const std::vector<float> l = Limits(PlateAppearanceBands());
    for (size_t i = 1; i < l.size(); ++i) {
        EXPECT_TRUE(std::isfinite(l[i])) << i;
        EXPECT_GE(l[i], i > 1 ? l[i - 1] : 0.0f) << i;
    }
}

// Season lines whose parts exceed their whole, or a league line with hardly
// any walks, would make a hit or a walk certain: an out stays possible.
TEST_F(PlateAppearanceTest, LopsidedLinesStillLeaveRoomForAnOut) {
    struct Case {
        const char* what;
        PitcherLine pitcher;
        LeagueLine league;
    };
    const Case cases[] = {
        {"home runs without innings or hits", PitcherLine{0, 0, 0, 0, 1, 0, 0}, LeagueLine{}},
        {"a league of hardly any walks", PitcherLine{}, LeagueLine{0.0002f, 0.23f, 0.16f, 0.045f, 0.006f, 0.025f}},
    };
    for (const Case& c : cases) {
        SetPitcher(2, 10, c.pitcher);
        TeamInfo.TeamPitcherHRData[2] = true;
        SetLeague(2, c.league);
        const OutcomeBands b = PlateAppearanceBands();
        EXPECT_LE(b.HomeRun, b.IntentionalWalk + 0.9f * (1 - b.IntentionalWalk) + 1e-5f) << c.what;
        const std::vector<float> l = Limits(b);
        for (size_t i = 2; i < l.size(); ++i) EXPECT_GE(l[i], l[i - 1]) << c.what << " limit " << i;
    }
}

TEST_F(PlateAppearanceTest, FormAndOveruse) {
    RunOptions.PerformanceFocusing = "Y";
    RunOptions.StatFile = "SEASON";
    PlayState.BatterSimAB = 300;
    PlayState.BatterSimHits = 75;  // .250 to date against .300 for the season
    PlayState.BatterSimHR = 0;
    SimLine.SimInnings(10, 2) = 120;
    SimLine.SimHitsAllowed(10, 2) = 150;  // 1.25 a inning against 0.95

    rng::Script({0.5f});  // the batter's form counts
    EXPECT_EQ(DrawsOf([] { EXPECT_NEAR(PlateAppearanceBands().Adjustment, 0.938f + 0.05f / 0.3f, 1e-5); }), 1u);
    rng::Script({0.8f});  // the pitcher's
    EXPECT_NEAR(PlateAppearanceBands().Adjustment, 0.938f + (0.95f - 1.25f) / 0.95f, 1e-5);

    // Overuse: more than 1.5 times his season at-bats always reaches the term's limit.
    ConfigSettings.BatterOveruse = true;
    Roster.SeasonAtBats(1, 1) = 190;
    Roster.SeasonHits(1, 1) = 57;
    PlayState.BatterSimAB = 300;
    PlayState.BatterSimHits = 0;
    rng::Script({0.5f});
    EXPECT_NEAR(PlateAppearanceBands().Adjustment, 0.938f + 0.25f, 1e-5);

    // No statistics recorded: no form draw at all.
    RunOptions.StatFile.clear();
    EXPECT_EQ(DrawsOf([] { PlateAppearanceBands(); }), 0u);
}

// Batter and pitcher who walk at the league's rate walk at the league's
// unintentional rate: the intentional walks come from the managers on top.
// With a pitch-around the walk is half as likely again. The lines are long,
// so that rounding the batter's walks costs nothing.
TEST_F(PlateAppearanceTest, LeagueRatesOnBothSidesWalkAtTheUnintentionalLeagueRate) {
    constexpr float kUnintentional = 1 - 0.033f;
    const PitcherLine pitcher{30000, 28000, 5400, 600, 3000, 9000, 20000, 1000, 1000};
    SetPitcher(2, 10, pitcher);
    const float faced = BattersFaced(30000, 28000, 9000, 20000);
    LeagueLine league;
    league.walk = 9000 / faced;
    SetLeague(2, league);
    // His plate appearances besides the walks: at-bats, hit batsmen, errors.
    const double others = 600000 + 0.04 * 9000 + 0.005 * 600000;
    BatterLine batter{600000, 160000, 30000, 3000, 20000, 0, 100000};
    batter.bb = static_cast<int32_t>(std::lround(league.walk * others / (1 - league.walk)));
    SetBatter(1, 1, batter);

    const float want = kUnintentional * league.walk;
    const OutcomeBands plain = PlateAppearanceBands();
    EXPECT_NEAR(plain.Walk - plain.IntentionalWalk, want, 2e-6);
    EXPECT_NEAR(plain.IntentionalWalk, 0.033f * league.walk, 2e-6);

    StrategyFlags.PitchAroundCalled = true;
    const OutcomeBands around = PlateAppearanceBands();
    EXPECT_NEAR(around.Walk - around.IntentionalWalk, 1.5f * want, 3e-6);
}

TEST_F(PlateAppearanceTest, PitchAroundRaisesTheWalkButLeavesTheHits) {
    const OutcomeBands plain = PlateAppearanceBands();
    StrategyFlags.PitchAroundCalled = true;
    const OutcomeBands around = PlateAppearanceBands();
    EXPECT_TRUE(around.WalkAdjusted);
    EXPECT_NEAR(around.Walk - around.IntentionalWalk, 1.5f * (plain.Walk - plain.IntentionalWalk), 1e-6);
    // The hit factor m = hits / (hits - 0.5 x walks) exceeds 1 and is held there.
    EXPECT_NEAR(around.Single - around.HitByPitch, plain.Single - plain.HitByPitch, 1e-6);
    EXPECT_NEAR(around.HomeRun - around.Triple, plain.HomeRun - plain.Triple, 1e-6);
    EXPECT_EQ(EngineDiagnostics.DiagPitchAroundMax, 1);
    EXPECT_EQ(EngineDiagnostics.DiagWalkAdj, 1);
    EXPECT_EQ(EngineDiagnostics.DiagNoWalkAdj, 1);
}

TEST_F(PlateAppearanceTest, AfterAHomeRunThePitcherComesInside) {
    const OutcomeBands plain = PlateAppearanceBands();
    PlayLog.PlayLogCount = 1;
    PlayLog[1].Text.Set("HR");
    const OutcomeBands after = PlateAppearanceBands();
    const float plainHbp = plain.HitByPitch - plain.Walk;
    EXPECT_NEAR(after.HitByPitch - after.Walk, 0.02f, 1e-6);
    EXPECT_NEAR(after.Walk - after.IntentionalWalk, 1.1f * (plain.Walk - plain.IntentionalWalk - (0.02f - plainHbp)),
                1e-6);
    EXPECT_EQ(EngineDiagnostics.DiagLastHRCounter, 1);
}

// One draw in each band settles the plate appearance with that outcome, and
// adds that outcome's pitches for k = 4 (a draw of 0.35).
TEST_F(PlateAppearanceTest, DispatchByBand) {
    struct Case {
        const char* name;
        int band;                  // the draw is the middle of band i (limits i-1 .. i); 8: above the last
        std::vector<float> after;  // further draws after k
        const char* notation;
        int32_t hitType;
        int32_t pitches;
    } cases[] = {
        {"walk", 2, {}, "BB", 0, 5},
        {"hit batsman", 3, {}, "HBP", 0, 3},
        {"single", 4, {}, "1B", 1, 3},
        {"double", 5, {}, "2B", 2, 3},
        {"triple", 6, {0.5f}, "3B", 3, 3},
        {"home run", 7, {0.9f, 0.5f}, "HR", 4, 3},
        {"strikeout", 8, {0.0f, 0.99f}, "K", 0, 5},
        // Ground ball: to the shortstop (fielder draws 0.5, 0.5), fielded.
        {"ground out", 8, {0.5f, 0.5f, 0.5f, 0.0f}, "6-3", 0, 3},
    };
    for (const Case& c : cases) {
        BuildGame();
        const std::vector<float> l = Limits(PlateAppearanceBands());
        const float lo = l[static_cast<size_t>(c.band - 1)];
        const float hi = c.band < 8 ? l[static_cast<size_t>(c.band)] : 1.0f;
        std::vector<float> script = {(lo + hi) / 2, 0.35f};
        script.insert(script.end(), c.after.begin(), c.after.end());
        rng::Script(script);
        ResolvePlateAppearance();
        rng::ClearScript();
        EXPECT_EQ(PlayState.ScoringNotation, c.notation) << c.name;
        EXPECT_EQ(PlayResults.HitType, c.hitType) << c.name;
        EXPECT_FALSE(PlayResults.InsideParkHomeRun) << c.name;
        EXPECT_EQ(GamePitchingLine.PitchCount[2], c.pitches) << c.name;
        EXPECT_EQ(EngineDiagnostics.DiagMatchUps, 2) << c.name;
    }
}

// A home run stays inside the park when a draw falls below 0.01 x the
// batter's speed - 0.05, except a drive that ends the game. The narrated
// lines tell which it was (the inside-the-parker's "scores" against the long
// drive).
TEST_F(PlateAppearanceTest, InsideTheParkHomeRun) {
    struct Case {
        const char* name;
        int32_t speed;
        float draw;
        bool homeBatsLate;  // the home team at bat in the ninth, a runner on first
        int32_t visitorRuns;
        bool inside;
    } cases[] = {
        {"fast batter, draw below his chance of 0.05", 10, 0.04f, false, 0, true},
        {"fast batter, draw above it", 10, 0.06f, false, 0, false},
        {"speed 5 has no chance", 5, 0.001f, false, 0, false},
        {"the runner and the home team's 3 runs pass the visitors' 3: over the fence", 10, 0.04f, true, 3, false},
        {"the visitors' 5 runs still ahead: inside", 10, 0.04f, true, 5, true},
    };
    for (const Case& c : cases) {
        BuildGame();
        GameState.PlayDelay = 1;
        if (c.homeBatsLate) {
            GameState.it = 2;
            GameState.id = 1;
            GameState.Inning = 9;
            LineScore.TeamRuns[1] = c.visitorRuns;
            LineScore.TeamRuns[2] = 3;
            PutOn(Base::First, 7);
        }
        Roster.Speed(1, GameState.it) = c.speed;
        const OutcomeBands b = PlateAppearanceBands();
        rng::Script({(b.Triple + b.HomeRun) / 2, 0.35f, c.draw, 0.5f});
        ResolvePlateAppearance();
        rng::ClearScript();
        const std::string lines = QueuedLines();
        EXPECT_EQ(PlayState.ScoringNotation, "HR") << c.name;
        EXPECT_EQ(lines.find("150004") != std::string::npos, c.inside) << c.name << "\n" << lines;
        EXPECT_EQ(lines.find("090101") != std::string::npos, !c.inside) << c.name << "\n" << lines;
        EXPECT_FALSE(PlayResults.InsideParkHomeRun) << c.name;
    }
}

TEST_F(PlateAppearanceTest, TheIntentionalWalkBandIsDrawnAgain) {
    const OutcomeBands b = PlateAppearanceBands();
    rng::Script({b.IntentionalWalk / 2, 0.0f, (b.IntentionalWalk + b.Walk) / 2, 0.35f});
    EXPECT_EQ(DrawsOf([] { ResolvePlateAppearance(); }), 4u);
    EXPECT_EQ(PlayState.ScoringNotation, "BB");
    EXPECT_EQ(StrategyFlags.IntentionalWalkCalled, false);
}

TEST_F(PlateAppearanceTest, HitAndRunLineIsRequestedAlsoInQuickPlay) {
    // A human manager: quick play's lookup still queues the line.
    TeamState.ComputerManages[1] = false;
    StrategyFlags.HitAndRunCalled = true;
    const OutcomeBands b = PlateAppearanceBands();
    rng::Script({(b.HitByPitch + b.Single) / 2, 0.35f});
    ResolvePlateAppearance();
    EXPECT_NE(QueuedLines().find("250002001"), std::string::npos) << QueuedLines();
    EXPECT_EQ(PlayState.ScoringNotation, "1B");
}
