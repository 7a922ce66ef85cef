#include "engine/plate_appearance.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/game_counters.h"
#include "engine/league_averages.h"
#include "engine/narration.h"
#include "engine/notation.h"
#include "engine/out_or_error.h"
#include "engine/pitcher_endurance.h"
#include "engine/plays.h"
#include "engine/walks_strikeouts.h"
#include "screen/boxes.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/engine_diagnostics.h"
#include "shared/engine_memo.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/play_results.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/sim_line.h"

namespace bb {

namespace {

constexpr float kMinRate = 1e-6f;
constexpr float kMaxRate = 1 - 1e-6f;
// The intentional-walk band is drawn again; it must leave room for a draw.
constexpr float kMaxIntentionalBand = 0.999f;

// The run environment of a league: weighted hits per out. 0 when the league
// line has no innings.
float LeagueOffence(int32_t league) {
    const LeagueAveragesRecord& a = LeagueAverages;
    const float outs = 3.0f * a.LeagueInnings[league];
    if (!(outs > 0)) return 0;
    return WeightedHits(static_cast<float>(a.LeagueHits[league]), static_cast<float>(a.LeagueDoubles[league]),
                        static_cast<float>(a.LeagueTriples[league]), static_cast<float>(a.LeagueHomeRuns[league]),
                        static_cast<float>(a.LeagueWalks[league])) /
           outs;
}

// However lopsided two season lines are, a plate appearance can end in an
// out: the bands of the batter reaching base are scaled down, outcome for
// outcome, until they leave this share of the draws (which skip the
// intentional-walk band) to the out. Real lines stay far below it.
constexpr float kMaxReachChance = 0.9f;

void KeepRoomForAnOut(OutcomeBands& b) {
    const float base = b.IntentionalWalk;
    const float limit = base + (1 - base) * kMaxReachChance;
    float* const bands[] = {&b.Walk, &b.HitByPitch, &b.Single, &b.Double, &b.Triple, &b.HomeRun};
    if (!std::isfinite(b.HomeRun)) {
        for (float* x : bands) *x = base;
        return;
    }
    if (b.HomeRun <= limit) return;
    const float f = (limit - base) / (b.HomeRun - base);
    for (float* x : bands) *x = base + (*x - base) * f;
}

// The league offences the batter's and the pitcher's rates are normalised
// between across eras: into the neutral league when one is loaded, else into
// the other team's, as the run's setting asks. 0 for a side that is not.
struct EraOffences {
    float BatterOwn = 0, BatterTarget = 0, PitcherOwn = 0, PitcherTarget = 0;
};

EraOffences OffencesBetweenEras(bool batter, bool pitcher, bool neutral) {
    const int32_t it = GameState.it, id = GameState.id;
    EraOffences e;
    if (batter) {
        e.BatterOwn = LeagueOffence(it);
        e.BatterTarget = LeagueOffence(neutral ? 3 : id);
    }
    if (pitcher) {
        e.PitcherOwn = LeagueOffence(id);
        e.PitcherTarget = LeagueOffence(neutral ? 3 : it);
    }
    return e;
}

EraOffences CurrentEraOffences() {
    const int32_t it = GameState.it;
    // The setting is one letter; any other text asks for nothing.
    const std::string_view setting = RunOptions.EraNormalization;
    const char era = setting.size() == 1 ? setting[0] : ' ';
    const bool neutral = PlayState.EraNormFactor > 0;
    if (!neutral && era != 'H' && era != 'V' && era != 'B') return {};
    const bool batter = (it == 1 && era == 'H') || (it == 2 && era == 'V') || era == 'B' || neutral;
    const bool pitcher = (it == 2 && era == 'H') || (it == 1 && era == 'V') || era == 'B' || neutral;
    return OffencesBetweenEras(batter, pitcher, neutral);
}

bool PlatoonTagSet(char tag) { return static_cast<unsigned char>(tag) > static_cast<unsigned char>('!'); }

// How often the batter gets hit, by the letter of his code: "A" five times
// the usual, "E" and "F" about it, "I" and later a fifth.
float HitByPitchPropensity(char code) {
    if (static_cast<unsigned char>(code) < static_cast<unsigned char>('A')) return 1;
    const int32_t c = std::max(74 - static_cast<unsigned char>(UChar(code)), 1) - 4;
    return c >= 1 ? static_cast<float>(c) : 1.0f / static_cast<float>(2 + std::abs(c));
}

// Platoon: a platoon player facing the other hand is already rated for it.
float PlatoonTerm() {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    EngineDiagnosticsRecord& diag = EngineDiagnostics;
    const int32_t it = g.it, id = g.id, bs = g.BattingSlot, ip = g.ip;
    float adj = 0;
    const char batterHand = r.BatsThrows(bs, it);
    const char pitcherHand = UChar(r.BatsThrows(ip, id));
    if (!(PlatoonTagSet(r.PlatoonTag(bs, it)) && batterHand != pitcherHand)) {
        if (batterHand == 'R') {
            if (pitcherHand == 'R') {
                adj -= 0.01f;
                diag.DiagRbatRpit += 1;
            } else {
                adj += 0.02f;
                diag.DiagRbatLpit += 1;
            }
        } else if (batterHand == 'L') {
            if (pitcherHand == 'R') {
                adj += 0.009f;
                diag.DiagLbatRpit += 1;
            } else {
                adj -= 0.02f;
                diag.DiagLbatLpit += 1;
            }
        }
    }
    return adj;
}

// The batter's or (a quarter of the time) the pitcher's form, and the
// batter's overuse; the batter's home-run form goes to homeRunFactor.
float FormTerm(const MatchupLines& m, float& homeRunFactor) {
    const ConfigSettingsRecord& cfg = ConfigSettings;
    const int32_t id = GameState.id, ip = GameState.ip;
    const PlayStateRecord& p = PlayState;
    const float ab = m.AtBats, h = m.Hits, hr = m.HomeRuns, pIP = m.Innings, pH = m.HitsAllowed;
    const int32_t abCount = m.AtBatCount;
    float hitForm = 0, overuse = 0, pitcherForm = 0;
    const float u = Rnd();
    if (u < 0.75f) {
        if (p.BatterSimAB > abCount / 2 && abCount > 0) {
            const float simAB = static_cast<float>(p.BatterSimAB);
            if (h > 0 && p.BatterSimHits > 0) {
                const float a = h / ab, s = p.BatterSimHits / simAB;
                hitForm = (a - s) / a;
            }
            if (hr > 0 && p.BatterSimHR > 0) {
                const float a = hr / ab, s = p.BatterSimHR / simAB;
                homeRunFactor = 1 + (a - s) / a;
            }
        }
    } else {
        const float simInnings = SimLine.SimInnings(ip, id);
        const int32_t simHits = SimLine.SimHitsAllowed(ip, id);
        if (simInnings > pIP / 2 && simHits != 0 && pIP > 0 && pH > 0) {
            const float a = pH / pIP, s = simHits / simInnings;
            pitcherForm = (a - s) / a;
        }
    }
    if (cfg.BatterOveruse && p.BatterSimAB != 0 && abCount < 350 && p.BatterSimAB > 1.5f * ab) {
        // Without season at-bats any use is overuse: the term's limit.
        overuse = abCount > 0 ? std::clamp(0.5f * (p.BatterSimAB / ab - 1), -0.25f, 0.25f) : 0.25f;
    }
    return hitForm + overuse + pitcherForm;
}

}  // namespace

float BattersFaced(float innings, float hits, float walks, float strikeouts) {
    (void)strikeouts;
    return 2.916f * innings + hits + walks;
}

float WeightedHits(float hits, float doubles, float triples, float homeRuns, float walks) {
    return (hits - doubles - triples - homeRuns) + 1.6f * doubles + 2.2f * triples + 3 * homeRuns + 0.7f * walks;
}

float BatterOPS(RosterSlot slot, int32_t team, OnBaseSlugging& parts) {
    const RosterRecord& r = Roster;
    const int32_t s = slot.value();
    parts = OnBaseSlugging{};
    const float ab = static_cast<float>(r.SeasonAtBats(s, team));
    if (!(ab > 0)) return 0;
    const float h = static_cast<float>(r.SeasonHits(s, team)), bb = static_cast<float>(r.SeasonWalks(s, team));
    const float bases =
        h + r.SeasonDoubles(s, team) + 2.0f * r.SeasonTriples(s, team) + 3.0f * r.SeasonHomeRuns(s, team);
    parts.OnBase = (h + bb) / (ab + bb);
    parts.Slugging = bases / ab;
    return parts.OnBase + parts.Slugging;
}

float BatterOPS(RosterSlot slot, int32_t team) {
    OnBaseSlugging parts;
    return BatterOPS(slot, team, parts);
}

float KeepRate(float rate) {
    if (!(rate >= kMinRate)) return kMinRate;  // also a NaN
    return std::min(rate, kMaxRate);
}

float KeepFaced(float faced) { return faced > 0 ? faced : 1.0f; }

float OddsRatio(float batter, float pitcher, float league) {
    const float b = KeepRate(batter), p = KeepRate(pitcher), l = KeepRate(league);
    const float x = p * b / l;
    return x / (x + (1 - p) * (1 - b) / (1 - l));
}

MatchupLines CurrentMatchupLines() {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    const int32_t it = g.it, id = g.id, bs = g.BattingSlot, ip = g.ip;
    MatchupLines m;
    m.AtBatCount = r.SeasonAtBats(bs, it);
    m.AtBats = static_cast<float>(m.AtBatCount);
    m.Hits = static_cast<float>(r.SeasonHits(bs, it));
    m.Doubles = static_cast<float>(r.SeasonDoubles(bs, it));
    m.Triples = static_cast<float>(r.SeasonTriples(bs, it));
    m.HomeRuns = static_cast<float>(r.SeasonHomeRuns(bs, it));
    m.Walks = static_cast<float>(r.SeasonWalks(bs, it));
    m.Innings = static_cast<float>(r.SeasonAtBats(ip, id));
    m.HitsAllowed = static_cast<float>(r.SeasonHits(ip, id));
    m.DoublesAllowed = static_cast<float>(r.SeasonDoubles(ip, id));
    m.TriplesAllowed = static_cast<float>(r.SeasonTriples(ip, id));
    m.HomeRunsAllowed = static_cast<float>(r.SeasonHomeRuns(ip, id));
    m.WalksAllowed = static_cast<float>(r.SeasonWalks(ip, id));
    m.Strikeouts = static_cast<float>(r.SeasonStrikeouts(ip, id));
    m.Faced = BattersFaced(m.Innings, m.HitsAllowed, m.WalksAllowed, m.Strikeouts);
    return m;
}

BatterAdjustment PlateAppearanceAdjustment(const MatchupLines& m) {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    const LeagueAveragesRecord& lg = LeagueAverages;
    const ConfigSettingsRecord& cfg = ConfigSettings;
    EngineDiagnosticsRecord& diag = EngineDiagnostics;
    const int32_t it = g.it, id = g.id, ip = g.ip;
    BatterAdjustment result;
    float adj = 1.0f;

    adj += PlatoonTerm();

    if (cfg.ParkEffects) adj += lg.ParkBatFactor[it] + lg.ParkPitchFactor[id];

    // Home advantage: the visitors lose a little less than the home team gains.
    if (cfg.HomeFieldFactor != 0) {
        const float home = cfg.HomeFieldFactor / 100.0f;
        if (it == 2)
            adj += home;
        else
            adj -= 0.9444f * home;
    }

    if (StrategyFlags.InfieldInCalled) {
        adj += 0.12f;
        diag.DiagTight += 1;
    } else {
        adj -= 0.002f;
        diag.DiagNonTight += 1;
    }

    // Fatigue: by pitches against his endurance when the staff has the
    // figures for it, otherwise by the outs he has recorded.
    if (TeamInfo.TeamRestRules[id] && r.SeasonGames(ip, id) != 0 && r.SeasonAtBats(ip, id) != 0) {
        const float endurance = static_cast<float>(PitcherEndurance(RosterSlot(ip), id));
        adj += 0.175f * GamePitchingLine.PitchCount[id] / endurance - 0.0965f;
    } else {
        const float outs = static_cast<float>(GamePitchingLine.GameOuts(ip, id));
        if (TeamState.PitchersUsedCount[id] == 1)
            adj += 0.005f * outs - 0.05f;
        else
            adj += 0.01f * outs - 0.05f;
    }

    // Form: the season-to-date line against the season line.
    if (RunOptions.PerformanceFocusing == "Y" && IsSet(RunOptions.StatFile)) adj += FormTerm(m, result.HomeRunFactor);

    result.Adjustment = std::clamp(adj, -1.5f, 2.5f);
    return result;
}

MatchupRates PlateAppearanceRates(const MatchupLines& m, float homeRunFactor) {
    const GameStateRecord& g = GameState;
    const LeagueAveragesRecord& lg = LeagueAverages;
    const int32_t it = g.it, id = g.id;
    MatchupRates rates;

    // Hit batsmen: the pitcher's wildness and the batter's way of standing in.
    const float faced = KeepFaced(m.Faced);
    float hitByPitch = (g.DHInUse ? 0.055f : 0.04f) * m.WalksAllowed / faced;
    hitByPitch *= HitByPitchPropensity(Roster.PlayerCode51(g.BattingSlot, it));
    rates.HitByPitch = hitByPitch;

    // The batter's plate appearances, with the times he reached on errors.
    const float meanSpeed = TeamInfo.TeamMeanSpeed[it];
    const float e = meanSpeed > 3.5f ? 0.015f * meanSpeed - 0.049f : (g.DHInUse ? 0.003f : 0.005f);
    const float pa = KeepFaced(m.Walks + m.AtBats + m.Faced * hitByPitch + e * m.AtBats);
    rates.PlateAppearances = pa;

    // Without doubles, triples or home runs allowed on his line, the
    // pitcher's hits are split as the league's are.
    const float pitcherHits = m.HitsAllowed / faced;
    SideRates& bat = rates.Batter;
    SideRates& pit = rates.Pitcher;
    bat.HomeRuns = std::max(homeRunFactor * m.HomeRuns / pa, 0.0005f);
    pit.HomeRuns = std::max(
        TeamInfo.TeamPitcherHRData[id] ? m.HomeRunsAllowed / faced : lg.LeagueHomeRunShare[id] * pitcherHits, 0.0005f);
    bat.Triples = std::max(m.Triples / pa, 0.001f);
    pit.Triples =
        std::max(m.TriplesAllowed > 0 ? m.TriplesAllowed / faced : lg.LeagueTripleShare[id] * pitcherHits, 0.001f);
    bat.Doubles = std::max(m.Doubles / pa, 0.001f);
    pit.Doubles =
        std::max(m.DoublesAllowed > 0 ? m.DoublesAllowed / faced : lg.LeagueDoubleShare[id] * pitcherHits, 0.001f);
    bat.Singles = (m.Hits - m.Doubles - m.Triples - m.HomeRuns) / pa;
    pit.Singles = pitcherHits - (pit.Triples + pit.Doubles + pit.HomeRuns);

    // Walks: the season's intentional share is taken out of both sides, as
    // it is out of the league's rate; the managers call those walks.
    const float intentionalShare = EraFactor(TeamInfo.TeamYear[it]);
    rates.IntentionalShare = intentionalShare;
    rates.IntentionalWalks = intentionalShare * m.Walks / pa;
    bat.Walks = (1 - intentionalShare) * m.Walks / pa;
    pit.Walks = (1 - intentionalShare) * m.WalksAllowed / faced;

    // A stronger league's batters hit the weaker league's pitchers harder.
    const int32_t strengthAtBat = lg.LeagueStrength[it], strengthInField = lg.LeagueStrength[id];
    if (strengthAtBat != strengthInField && strengthAtBat > 0 && strengthInField > 0) {
        const float s = 1 + (static_cast<float>(strengthAtBat) / static_cast<float>(strengthInField) - 1) / 2;
        bat.Scale(s);
        pit.Scale(s);
    }
    return rates;
}

void NormaliseAcrossEras(const MatchupLines& m, MatchupRates& rates) {
    const EraOffences e = CurrentEraOffences();
    if (e.BatterOwn > 0 && e.BatterTarget > 0) {
        const float k = e.BatterTarget / e.BatterOwn;
        const float denominator = k * (m.Hits + m.Walks) + m.AtBats - m.Hits;
        if (denominator > 0) rates.Batter.Scale(k * (m.AtBats + m.Walks) / denominator);
    }
    if (e.PitcherOwn > 0 && e.PitcherTarget > 0) {
        const float k = e.PitcherTarget / e.PitcherOwn;
        const float normalFaced = BattersFaced(m.Innings, static_cast<float>(Round(k * m.HitsAllowed)),
                                               static_cast<float>(Round(k * m.WalksAllowed)), m.Strikeouts);
        if (normalFaced > 0) rates.Pitcher.Scale(k * m.Faced / normalFaced);
    }
}

void DiscountHomeRunsToday(MatchupRates& rates) {
    const int32_t homeRunsToday = GameBattingLine.GameHomeRuns(GameState.Ref, GameState.it);
    if (homeRunsToday == 1)
        rates.Batter.HomeRuns *= 0.75f;
    else if (homeRunsToday >= 2)
        rates.Batter.HomeRuns *= 0.5f;
}

namespace {

// The unintentional walk chance by the odds ratio, before the situation.
float UnintentionalWalkOdds(const MatchupRates& rates) {
    return OddsRatio(rates.Batter.Walks, rates.Pitcher.Walks,
                     (1 - rates.IntentionalShare) * LeagueAverages.LeagueWalkRate[GameState.id]);
}

// The walk chance of the situation, from the chance by the odds ratio.
WalkChance SituationalWalkChance(float walk, const MatchupLines& m, MatchupRates& rates) {
    EngineDiagnosticsRecord& diag = EngineDiagnostics;
    SideRates& bat = rates.Batter;
    float hitByPitch = rates.HitByPitch;
    if (RunnersOnBase() == 3) walk /= 2;

    // After a home run the pitcher comes inside; pitching around the batter
    // trades hits for walks.
    bool lastWasHomeRun = false;
    if (PlayLog.PlayLogCount > 0 && PlayLog[PlayLog.PlayLogCount].Text.view().substr(0, 2) == "HR") {
        lastWasHomeRun = true;
        diag.DiagLastHRCounter += 1;
    }
    const bool pitchAround = StrategyFlags.PitchAroundCalled;
    WalkChance chance;
    chance.Adjusted = pitchAround || lastWasHomeRun;
    if (chance.Adjusted) {
        if (lastWasHomeRun && hitByPitch < 0.02f) {
            walk = std::max(walk - (0.02f - hitByPitch), 0.001f);
            hitByPitch = 0.02f;
        }
        const float multiplier = pitchAround ? 1.5f : 1.1f;
        if (std::fabs(1 - hitByPitch - walk) < 0.001f) walk = 0.3f;
        const float raised = multiplier * walk;
        const float hitRate = m.Hits / rates.PlateAppearances;
        float hitFactor = 1;
        if (hitRate > 0) {
            const float denominator = hitRate + walk - raised;
            // Walks that outgrow the hits would make the factor negative: it stops at its floor.
            hitFactor = denominator > 0 ? hitRate / denominator : 0.0f;
        }
        if (hitFactor < 0.1f) {
            hitFactor = 0.1f;
            diag.DiagPitchAroundMin += 1;
        } else if (hitFactor > 1) {
            hitFactor = 1;
            diag.DiagPitchAroundMax += 1;
        } else if (hitFactor > 0.1f && hitFactor < 1) {
            diag.DiagPitchAroundNorm += 1;
        }
        walk = raised;
        bat.Singles *= hitFactor;
        bat.Doubles *= hitFactor;
        bat.Triples *= hitFactor;
        bat.HomeRuns *= hitFactor;
        diag.DiagWalkAdj += 1;
    } else {
        diag.DiagNoWalkAdj += 1;
    }
    rates.HitByPitch = hitByPitch;
    chance.Walk = walk;
    return chance;
}

}  // namespace

WalkChance PlateAppearanceWalkChance(const MatchupLines& m, MatchupRates& rates) {
    return SituationalWalkChance(UnintentionalWalkOdds(rates), m, rates);
}

HitChances PlateAppearanceHitChances(const MatchupRates& rates) {
    const LeagueAveragesRecord& lg = LeagueAverages;
    const int32_t id = GameState.id;
    const SideRates &bat = rates.Batter, &pit = rates.Pitcher;
    HitChances c;
    c.Single = OddsRatio(bat.Singles, pit.Singles, lg.LeagueSingleRate[id]);
    c.Double = OddsRatio(bat.Doubles, pit.Doubles, lg.LeagueDoubleRate[id]);
    c.Triple = OddsRatio(bat.Triples, pit.Triples, lg.LeagueTripleRate[id]);
    c.HomeRun = OddsRatio(bat.HomeRuns, pit.HomeRuns, lg.LeagueHomeRunRate[id]);
    return c;
}

OutcomeBands StackOutcomeBands(float adjustment, const MatchupRates& rates, const WalkChance& walk,
                               const HitChances& hits) {
    const LeagueAveragesRecord& lg = LeagueAverages;
    EngineDiagnosticsRecord& diag = EngineDiagnostics;
    const int32_t id = GameState.id;
    // A band never runs backwards: a negative width (a large negative
    // adjustment) is an empty band, so every draw has one outcome.
    const float o = 1 - adjustment;
    auto width = [o](float share, float chance) { return std::max(1 - o * share, 0.0f) * chance; };
    OutcomeBands bands;
    bands.Adjustment = adjustment;
    bands.WalkAdjusted = walk.Adjusted;
    bands.IntentionalWalk = std::clamp(rates.IntentionalWalks, 0.0f, kMaxIntentionalBand);
    bands.Walk = bands.IntentionalWalk + std::max(walk.Walk, 0.0f);
    bands.HitByPitch = bands.Walk + std::max(rates.HitByPitch, 0.0f);
    bands.Single = bands.HitByPitch + width(lg.LeagueSingleShare[id], hits.Single);
    bands.Double = bands.Single + width(lg.LeagueDoubleShare[id], hits.Double);
    bands.Triple = bands.Double + width(lg.LeagueTripleShare[id], hits.Triple);
    bands.HomeRun = bands.Triple + width(lg.LeagueHomeRunShare[id], hits.HomeRun);
    if (bands.HomeRun > 0.7f) diag.DiagBreakPoint07 += 1;
    if (bands.HomeRun > 1.0f) diag.DiagBreakPoint10 += 1;
    diag.DiagMatchUps += 1;
    KeepRoomForAnOut(bands);
    return bands;
}

namespace {

MatchupInputs CurrentMatchupInputs() {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    const LeagueAveragesRecord& lg = LeagueAverages;
    const int32_t it = g.it, id = g.id, bs = g.BattingSlot, ip = g.ip;
    MatchupInputs in;
    in.BatterLine = {r.SeasonAtBats(bs, it),  r.SeasonHits(bs, it),     r.SeasonDoubles(bs, it),
                     r.SeasonTriples(bs, it), r.SeasonHomeRuns(bs, it), r.SeasonWalks(bs, it)};
    in.PitcherLine = {r.SeasonAtBats(ip, id),    r.SeasonHits(ip, id),     r.SeasonDoubles(ip, id),
                      r.SeasonTriples(ip, id),   r.SeasonHomeRuns(ip, id), r.SeasonWalks(ip, id),
                      r.SeasonStrikeouts(ip, id)};
    in.FieldingTeam = id;
    in.StrengthAtBat = lg.LeagueStrength[it];
    in.StrengthInField = lg.LeagueStrength[id];
    in.Code51 = r.PlayerCode51(bs, it);
    in.DHInUse = g.DHInUse;
    in.PitcherHRData = TeamInfo.TeamPitcherHRData[id];
    const std::string_view year = TeamInfo.TeamYear[it];
    in.YearLength = static_cast<uint8_t>(std::min(year.size(), in.Year.size()));
    std::copy_n(year.begin(), in.YearLength, in.Year.begin());
    in.MeanSpeed = TeamInfo.TeamMeanSpeed[it];
    in.HitShares = {lg.LeagueDoubleShare[id], lg.LeagueTripleShare[id], lg.LeagueHomeRunShare[id]};
    in.LeagueRates = {lg.LeagueWalkRate[id], lg.LeagueSingleRate[id], lg.LeagueDoubleRate[id], lg.LeagueTripleRate[id],
                      lg.LeagueHomeRunRate[id]};
    const EraOffences era = CurrentEraOffences();
    in.EraOffences = {era.BatterOwn, era.BatterTarget, era.PitcherOwn, era.PitcherTarget};
    return in;
}

MatchupFigures WorkOutMatchup() {
    MatchupFigures f;
    f.Lines = CurrentMatchupLines();
    f.Rates = PlateAppearanceRates(f.Lines, 1);
    NormaliseAcrossEras(f.Lines, f.Rates);
    f.WalkOdds = UnintentionalWalkOdds(f.Rates);
    f.Hits = PlateAppearanceHitChances(f.Rates);
    return f;
}

// The static figures of the current matchup, kept per batter and pitcher
// (not for a team or a pitcher outside the kept slots, nor for a year text
// too long to keep).
MatchupFigures KeptMatchup() {
    const GameStateRecord& g = GameState;
    using PitcherMemos = Table<MatchupMemo, 10, 35>;
    const bool keepable = (g.it == 1 || g.it == 2) && PitcherMemos::InRange(g.ip) &&
                          TeamInfo.TeamYear[g.it].size() <= MatchupInputs::kYearLength;
    if (!keepable) return WorkOutMatchup();
    const MatchupInputs in = CurrentMatchupInputs();
    MatchupMemo& kept = EngineMemo.Matchup(g.BattingSlot, g.it)[g.ip];
    if (!kept.Known || !(kept.Inputs == in)) {
        kept.Figures = WorkOutMatchup();
        kept.Inputs = in;
        kept.Known = true;
    }
    return kept.Figures;
}

}  // namespace

OutcomeBands PlateAppearanceBands() {
    // The season lines and the settings give most of the figures; they are
    // kept per batter, and only the situation is applied afresh.
    const MatchupFigures kept = KeptMatchup();
    const MatchupLines& lines = kept.Lines;
    const BatterAdjustment adjustment = PlateAppearanceAdjustment(lines);
    // A home-run form changes the batter's rates from their start.
    const bool keptRates = adjustment.HomeRunFactor == 1;
    MatchupRates rates = kept.Rates;
    if (!keptRates) {
        rates = PlateAppearanceRates(lines, adjustment.HomeRunFactor);
        NormaliseAcrossEras(lines, rates);
    }
    DiscountHomeRunsToday(rates);
    const WalkChance walk =
        SituationalWalkChance(keptRates ? kept.WalkOdds : UnintentionalWalkOdds(rates), lines, rates);
    // Today's home runs and a changed walk alter the batter's hit rates.
    const bool keptHits = keptRates && !walk.Adjusted && rates.Batter.HomeRuns == kept.Rates.Batter.HomeRuns;
    const HitChances hits = keptHits ? kept.Hits : PlateAppearanceHitChances(rates);
    return StackOutcomeBands(adjustment.Adjustment, rates, walk, hits);
}

void ResolvePlateAppearance() {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    const ConfigSettingsRecord& cfg = ConfigSettings;
    const int32_t it = g.it, id = g.id, bs = g.BattingSlot;
    const OutcomeBands bands = PlateAppearanceBands();
    const float b1 = bands.IntentionalWalk, b2 = bands.Walk, b3 = bands.HitByPitch, b4 = bands.Single,
                b5 = bands.Double, b6 = bands.Triple, b7 = bands.HomeRun;

    // The draw: intentional walks come only from the managers.
    PlayResults.HitType = 0;
    float draw = Rnd();
    while (draw <= b1) draw = Rnd();
    const int32_t k = RandomInt(10);

    // The runners are off with the pitch.
    if (StrategyFlags.HitAndRunCalled && draw < b7) AlwaysText(kPlayHitAndRunGoes, RosterSlot(), it);

    // The outcome and its pitches.
    const StartupTablesRecord& st = StartupTables;
    int32_t& pitchCount = GamePitchingLine.PitchCount[id];
    if (draw > b7) {
        OUTorERR();
        pitchCount += NotationIs("K") ? st.PitchesOnStrikeout[k] : st.PitchesOnOut[k];
    } else if (draw > b6) {
        const float u = Rnd();
        bool inside = u < 0.01f * r.Speed(bs, it) - 0.05f;
        // A game-ending drive is a home run over the fence.
        if (g.Inning >= cfg.ScheduledInnings && it == 2 &&
            RunnersOnBase() + LineScore.TeamRuns[2] > LineScore.TeamRuns[1])
            inside = false;
        PlayResults.InsideParkHomeRun = inside;
        PlayResults.HitType = 4;
        HomeRun();
        PlayResults.InsideParkHomeRun = false;
        pitchCount += st.PitchesOnHit[k];
    } else if (draw > b5) {
        PlayResults.HitType = 3;
        HitTriple();
        pitchCount += st.PitchesOnHit[k];
    } else if (draw > b4) {
        PlayResults.HitType = 2;
        HitDouble();
        pitchCount += st.PitchesOnHit[k];
    } else if (draw > b3) {
        PlayResults.HitType = 1;
        HitSingle();
        pitchCount += st.PitchesOnHit[k];
    } else if (draw > b2) {
        HitByPitch();
        pitchCount += st.PitchesOnHit[k];
    } else if (draw > b1) {
        Walk();
        if (bands.WalkAdjusted) EngineDiagnostics.DiagPAWalks += 1;
        pitchCount += st.PitchesOnWalk[k];
    } else {
        MessageBox("Engine: Internal Error |IBB estimate event failure");
    }
}

}  // namespace bb
