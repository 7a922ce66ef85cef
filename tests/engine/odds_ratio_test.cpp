// The outcome engine in the large: many plate appearances of one batter
// against one pitcher give the rates the odds-ratio rule says.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/plate_appearance.h"
#include "engine_fixture.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/play_results.h"
#include "shared/roster.h"

using namespace bb;
using namespace enginetest;

namespace {

constexpr double kIntentionalShare = 0.033;  // the fixture's season, 2022
// The two shifts the engine makes on purpose in this neutral setting: the
// infield is back (adj - 0.002) and the starter's fatigue term is 0 at ten
// outs (0.005 x 10 - 0.05), so every hit band is (1 - 0.002 x its share) of
// its chance; and the intentional-walk band is drawn again, so every outcome
// is seen 1 / (1 - that band) as often.
constexpr double kAdjustment = 0.998;
constexpr int32_t kStarterOuts = 10;

struct Outcomes {
    double walk = 0, hitByPitch = 0, single = 0, dbl = 0, triple = 0, homeRun = 0;
    // What is left: outs and balls misplayed into a base.
    double InPlay() const { return 1 - walk - hitByPitch - single - dbl - triple - homeRun; }
};

double Odds(double b, double p, double l) {
    const double x = p * b / l;
    return x / (x + (1 - p) * (1 - b) / (1 - l));
}

// The pitcher's season line and the league made from it, so that the
// pitcher's rates are the league's.
struct Matchup {
    PitcherLine pitcher{1500, 1400, 270, 36, 150, 500, 1000, 50, 50};
    double Faced() const { return 2.916 * pitcher.ip + pitcher.h + pitcher.bb; }

    void MakeLeague() const {
        const double bf = Faced();
        LeagueLine l;
        const double hr = pitcher.hr / bf, t = pitcher.t / bf, d = pitcher.d / bf;
        l.homeRun = static_cast<float>(hr);
        l.triple = static_cast<float>(t);
        l.dbl = static_cast<float>(d);
        l.single = static_cast<float>(pitcher.h / bf - hr - t - d);
        l.walk = static_cast<float>(pitcher.bb / bf);
        SetLeague(2, l);
    }
    // A batter with the league's rates times the factor, over about 100,000
    // plate appearances (so that rounding his counts costs nothing).
    BatterLine Batter(double factor) const {
        const LeagueAveragesRecord& a = LeagueAverages;
        const double pa = 100000;
        BatterLine b;
        b.bb = static_cast<int32_t>(std::lround(pa * a.LeagueWalkRate[2] * factor));
        b.hr = static_cast<int32_t>(std::lround(pa * a.LeagueHomeRunRate[2] * factor));
        b.t = static_cast<int32_t>(std::lround(pa * a.LeagueTripleRate[2] * factor));
        b.d = static_cast<int32_t>(std::lround(pa * a.LeagueDoubleRate[2] * factor));
        b.h = b.hr + b.t + b.d + static_cast<int32_t>(std::lround(pa * a.LeagueSingleRate[2] * factor));
        b.ab = static_cast<int32_t>(std::lround((pa - b.bb - 0.04 * pitcher.bb) / 1.005));
        b.so = b.ab / 5;
        b.hand = 'S';  // no platoon term
        return b;
    }
    // The chances of each outcome by the odds-ratio rule, with the shifts above.
    Outcomes Predict(const BatterLine& b) const {
        const LeagueAveragesRecord& a = LeagueAverages;
        const double bf = Faced();
        const double hbp = 0.04 * pitcher.bb / bf;
        const double pa = b.bb + b.ab + bf * hbp + 0.005 * b.ab;
        const double band = kIntentionalShare * b.bb / pa, seen = 1 / (1 - band);
        const double o = 1 - kAdjustment;
        const double pHits = pitcher.h / bf, pHr = pitcher.hr / bf, pT = pitcher.t / bf, pD = pitcher.d / bf;
        Outcomes e;
        e.walk = seen * Odds((1 - kIntentionalShare) * b.bb / pa, (1 - kIntentionalShare) * pitcher.bb / bf,
                             (1 - kIntentionalShare) * a.LeagueWalkRate[2]);
        e.hitByPitch = seen * hbp;
        e.single = seen * (1 - o * a.LeagueSingleShare[2]) *
                   Odds((b.h - b.d - b.t - b.hr) / pa, pHits - pHr - pT - pD, a.LeagueSingleRate[2]);
        e.dbl = seen * (1 - o * a.LeagueDoubleShare[2]) * Odds(b.d / pa, pD, a.LeagueDoubleRate[2]);
        e.triple = seen * (1 - o * a.LeagueTripleShare[2]) * Odds(b.t / pa, pT, a.LeagueTripleRate[2]);
        e.homeRun = seen * (1 - o * a.LeagueHomeRunShare[2]) * Odds(b.hr / pa, pHr, a.LeagueHomeRunRate[2]);
        return e;
    }
};

// Plate appearances from the same situation each time: bases empty, no
// outs, the starter at ten outs, no home run yet today, nothing logged.
Outcomes Play(int32_t n, int32_t& inPlay) {
    Outcomes seen;
    inPlay = 0;
    for (int32_t i = 0; i < n; ++i) {
        GameStateRecord& g = GameState;
        g.RunnerOnFirst = g.RunnerOnSecond = g.RunnerOnThird = 0;
        g.Outs = 0;
        GamePitchingLine.GameOuts(10, 2) = kStarterOuts;
        GameBattingLine.GameHomeRuns(1, 1) = 0;
        PlayLog.PlayLogCount = 0;
        PlayStateRecord& p = PlayState;
        p.ErrorAdvance = p.InfieldHit = p.ReachedOnError = p.NoRbiOnPlay = p.HomeRunHit = false;
        p.PlateAppearanceVoided = false;
        p.ScoringNotation.clear();

        ResolvePlateAppearance();
        switch (PlayResults.HitType) {
            case 1: seen.single += 1; break;
            case 2: seen.dbl += 1; break;
            case 3: seen.triple += 1; break;
            case 4: seen.homeRun += 1; break;
            default:
                if (p.ScoringNotation == "BB")
                    seen.walk += 1;
                else if (p.ScoringNotation == "HBP")
                    seen.hitByPitch += 1;
                else
                    inPlay += 1;  // an out, or a ball misplayed into a base
        }
    }
    for (double* x : {&seen.walk, &seen.hitByPitch, &seen.single, &seen.dbl, &seen.triple, &seen.homeRun}) *x /= n;
    return seen;
}

// Within four standard errors of the expected chance.
void ExpectRate(const char* what, double seen, double expected, int32_t n) {
    const double se = std::sqrt(expected * (1 - expected) / n);
    EXPECT_NEAR(seen, expected, 4 * se) << what;
}

class OddsRatioTest : public EngineTest {
protected:
    Matchup m;
    void SetUp() override {
        EngineTest::SetUp();
        rng::Seed(2024);
        SetPitcher(2, 10, m.pitcher);
        m.MakeLeague();
    }
};

}  // namespace

TEST_F(OddsRatioTest, LeagueBatterAgainstLeaguePitcherHitsLikeTheLeague) {
    const BatterLine batter = m.Batter(1.0);
    SetBatter(1, 1, batter);
    const int32_t n = 200000;
    int32_t inPlay = 0;
    const Outcomes seen = Play(n, inPlay);

    const LeagueAveragesRecord& a = LeagueAverages;
    const double band = kIntentionalShare * a.LeagueWalkRate[2], shown = 1 / (1 - band);
    const double o = 1 - kAdjustment;
    ExpectRate("walks", seen.walk, shown * (1 - kIntentionalShare) * a.LeagueWalkRate[2], n);
    ExpectRate("singles", seen.single, shown * (1 - o * a.LeagueSingleShare[2]) * a.LeagueSingleRate[2], n);
    ExpectRate("doubles", seen.dbl, shown * (1 - o * a.LeagueDoubleShare[2]) * a.LeagueDoubleRate[2], n);
    ExpectRate("triples", seen.triple, shown * (1 - o * a.LeagueTripleShare[2]) * a.LeagueTripleRate[2], n);
    ExpectRate("home runs", seen.homeRun, shown * (1 - o * a.LeagueHomeRunShare[2]) * a.LeagueHomeRunRate[2], n);
    const Outcomes want = m.Predict(batter);
    ExpectRate("hit batsmen", seen.hitByPitch, want.hitByPitch, n);
    EXPECT_NEAR(want.hitByPitch, shown * 0.04 * m.pitcher.bb / m.Faced(), 1e-9);
    // The balls in play against their own prediction: a small shift of every
    // band that each rate alone would hide shows in their sum.
    ExpectRate("balls in play", inPlay / double(n), want.InPlay(), n);
}

TEST_F(OddsRatioTest, StrongHitterAgainstWeakPitcher) {
    const Outcomes average = m.Predict(m.Batter(1.0));
    // A weak pitcher: 25% more of everything in the same innings.
    for (int32_t* c : {&m.pitcher.h, &m.pitcher.d, &m.pitcher.t, &m.pitcher.hr, &m.pitcher.bb})
        *c = static_cast<int32_t>(std::lround(*c * 1.25));
    SetPitcher(2, 10, m.pitcher);
    const BatterLine batter = m.Batter(1.3);
    SetBatter(1, 1, batter);
    const Outcomes want = m.Predict(batter);

    const int32_t n = 100000;
    int32_t inPlay = 0;
    const Outcomes seen = Play(n, inPlay);
    ExpectRate("walks", seen.walk, want.walk, n);
    ExpectRate("singles", seen.single, want.single, n);
    ExpectRate("doubles", seen.dbl, want.dbl, n);
    ExpectRate("triples", seen.triple, want.triple, n);
    ExpectRate("home runs", seen.homeRun, want.homeRun, n);
    ExpectRate("balls in play", inPlay / double(n), want.InPlay(), n);
    // Both sides above the league multiply: every rate beats the batter's own 1.3.
    EXPECT_GT(want.walk, 1.3 * average.walk);
    EXPECT_GT(want.single, 1.3 * average.single);
    EXPECT_GT(want.homeRun, 1.3 * average.homeRun);
    EXPECT_GT(seen.homeRun, 1.3 * average.homeRun);
}
