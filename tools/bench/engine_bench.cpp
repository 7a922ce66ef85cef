// The play engine's speed: plate appearances resolved per second in quick
// play, in whole games of two built-in teams, and the heap allocations they
// make. Each run also plays a fixed set of games from a fixed seed and shows
// a checksum of their outcomes in its label, so that a change that alters
// what the engine does is seen at once. Beside it, the floor: a bare loop
// that draws the same seven outcomes by the odds ratio from the same lines.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "allocations.h"
#include "engine/game_counters.h"
#include "engine/league_averages.h"
#include "engine/plate_appearance.h"
#include "engine/play_log.h"
#include "platform/headless.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/play_by_play.h"
#include "shared/play_results.h"
#include "shared/roster.h"
#include "shared/run_options.h"

namespace {

using namespace bb;

// AB, H, 2B, 3B, HR, BB, SO, speed, hand: a line-up from leadoff to ninth.
struct Hitter {
    // h holds all hits, with d, t and hr included in it: the first row's 180 hits are 132 singles
    // and 48 extra-base hits.
    int32_t ab, h, d, t, hr, bb, so, speed;
    char hand;
};
// Indexed by line-up slot minus one. Both teams get the same nine, so neither side has the better
// bats.
constexpr std::array<Hitter, 9> kHitters = {{
    {600, 180, 30, 8, 10, 70, 80, 8, 'L'},
    {580, 170, 35, 4, 15, 60, 90, 6, 'R'},
    {560, 175, 38, 3, 32, 85, 110, 4, 'L'},
    {550, 160, 30, 2, 35, 75, 130, 3, 'R'},
    {540, 150, 28, 3, 22, 60, 100, 5, 'S'},
    {520, 140, 25, 2, 18, 55, 95, 4, 'R'},
    {500, 130, 24, 3, 12, 50, 85, 5, 'L'},
    {480, 120, 20, 1, 10, 40, 90, 3, 'R'},
    {450, 110, 18, 2, 6, 45, 80, 6, 'B'},
}};
// IP, H, 2B, 3B, HR, BB, SO, G, GS, hand.
struct Arm {
    // gs is zero for the arms that only relieve.
    int32_t ip, h, d, t, hr, bb, so, g, gs;
    char hand;
};
// Go into roster slots 10 to 14 in this order. PlayGame starts the first three in turn and brings
// in the last two as relievers, so the order of the rows matters.
constexpr std::array<Arm, 5> kArms = {{
    {220, 200, 40, 4, 22, 60, 190, 32, 32, 'R'},
    {200, 195, 38, 5, 20, 70, 150, 31, 31, 'L'},
    {190, 190, 36, 4, 24, 55, 140, 30, 30, 'r'},
    {80, 70, 14, 1, 8, 30, 85, 60, 0, 'R'},
    {70, 65, 12, 2, 7, 25, 75, 55, 0, 'l'},
}};

// Rebuilds all the global state the engine reads, from rosters to settings and league rates. Each
// benchmark calls it first, so its result doesn't depend on which one ran before it.
void BuildLeague() {
    ClearRosterArrays();
    FillBuiltInTables();
    ConfigSettings = ConfigSettingsRecord{};
    ConfigSettings.ParkEffects = false;
    ConfigSettings.HomeFieldFactor = 3;
    ConfigSettings.DeadballAdj = false;
    // The options go back to their defaults before the two below are set; the other way round, the
    // reset would wipe them.
    RunOptions = RunOptionsRecord{};
    RunOptions.PerformanceFocusing = "N";
    RunOptions.EraNormalization = "N";
    PlayState.EraNormFactor = 0;
    LeagueAveragesRecord& a = LeagueAverages;
    for (int32_t team = 1; team <= 2; ++team) {
        a.LeagueWalkRate[team] = 0.085f;
        a.LeagueStrikeoutsPerOut[team] = 0.25f;
        a.LeagueStrikeoutRate[team] = 0.19f;
        a.LeagueSingleRate[team] = 0.155f;
        a.LeagueDoubleRate[team] = 0.045f;
        a.LeagueTripleRate[team] = 0.005f;
        a.LeagueHomeRunRate[team] = 0.028f;
        a.LeagueStrength[team] = 100;
        ComputeHitShares(team);
        TeamInfo.TeamYear[team] = "2019";
        TeamInfo.TeamMeanSpeed[team] = 4.9f;
        TeamInfo.StaffGamesPerStart[team] = 4.8f;
        TeamInfo.TeamRestRules[team] = true;
        TeamInfo.TeamPitcherHRData[team] = true;
        TeamInfo.LastPitcherSlot[team] = 14;
        for (int32_t s = 1; s <= 9; ++s) {
            const Hitter& h = kHitters[static_cast<size_t>(s - 1)];
            // Slots 1 to 8 take positions 2 to 9 and slot 9 takes 10, so no hitter holds position
            // 1, the pitcher's.
            const int32_t position = s <= 8 ? s + 1 : 10;
            RosterRecord& r = Roster;
            r.PlayerName(s, team) = "Hitter" + std::to_string(s) + ", Ben";
            r.SlotPlayerNo(s, team) = s;
            r.LineupPosition(s, team) = position;
            r.PlatoonTag(s, team) = ' ';
            // Spreads the codes over 'B' to 'G': slot 1 gets 'C', slot 5 gets 'G' and slot 6 wraps
            // round to 'B'.
            r.PlayerCode51(s, team) = static_cast<char>('B' + s % 6);
            r.SeasonAtBats(s, team) = h.ab;
            r.SeasonHits(s, team) = h.h;
            r.SeasonDoubles(s, team) = h.d;
            r.SeasonTriples(s, team) = h.t;
            r.SeasonHomeRuns(s, team) = h.hr;
            r.SeasonWalks(s, team) = h.bb;
            r.SeasonStrikeouts(s, team) = h.so;
            r.Speed(s, team) = h.speed;
            r.BatsThrows(s, team) = h.hand;
            r.DefenseRating(s, team) = 970 + s * 3;
            r.SeasonGames(s, team) = 150;
            r.PositionList(s, team)[1] = position;
            r.GamesAtPosition(s, team)[1] = 145;
            PlayerTables.RatedPosition(s, team) = position;
        }
        for (int32_t s = 10; s <= 14; ++s) {
            const Arm& p = kArms[static_cast<size_t>(s - 10)];
            RosterRecord& r = Roster;
            r.PlayerName(s, team) = "Arm" + std::to_string(s) + ", Al";
            r.SlotPlayerNo(s, team) = s;
            // Pitchers share the hitters' columns with other meanings: at-bats hold innings
            // pitched, while hits, walks and strikeouts are those of the batters they faced.
            r.SeasonAtBats(s, team) = p.ip;
            r.SeasonHits(s, team) = p.h;
            r.SeasonDoubles(s, team) = p.d;
            r.SeasonTriples(s, team) = p.t;
            r.SeasonHomeRuns(s, team) = p.hr;
            r.SeasonWalks(s, team) = p.bb;
            r.SeasonStrikeouts(s, team) = p.so;
            r.SeasonGames(s, team) = p.g;
            // For a pitcher, the first games-at-position entry holds his starts.
            r.GamesAtPosition(s, team)[1] = p.gs;
            r.BatsThrows(s, team) = p.hand;
        }
    }
}

// FNV-1a over the outcomes.
struct Checksum {
    uint64_t h = 1469598103934665603ull;
    void Add(uint64_t x) {
        // Takes the lowest byte first by shifting, so the result doesn't depend on the machine's
        // byte order.
        for (int i = 0; i < 8; ++i) {
            h ^= (x >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    }
    void Add(const std::string& s) {
        // Read as unsigned char, because a plain char above 127 could be sign-extended and change
        // more of the hash than its low byte.
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
    }
};

// The game loop's work around the outcome engine, without screen or
// managers: the starters rotate by game, a starter past 18 outs or his
// endurance gives way to the bullpen at the next half-inning.
int64_t PlayGame(int32_t game, Checksum* sum) {
    GameStateRecord& g = GameState;
    // Game state is global, so what the last game left behind is cleared before the pitchers and
    // the inning are set.
    ClearGameArrays();
    LineScore.ScoreboardRuns.Clear();
    for (int32_t team = 1; team <= 2; ++team) {
        // Rotates slots 10 to 12 and never gives both teams the same slot: game 0 starts 11
        // against 12, game 1 starts 12 against 10.
        const int32_t starter = 10 + (game + team) % 3;
        TeamState.TeamCurrentPitcher[team] = starter;
        TeamState.PitchersUsedCount[team] = 1;
        TeamState.ComputerManages[team] = true;
        TeamState.BattingOrderPointer[team] = 0;
    }
    g.PlayDelay = 0;
    g.Inning = 1;
    g.it = 1;
    int64_t plateAppearances = 0;
    for (;;) {
        // it is the side at bat and id the side in the field; 3 minus one of them gives the other.
        g.id = 3 - g.it;
        const auto& runs = LineScore.TeamRuns;
        // Tested before each half-inning. With nine scheduled innings, the home half of the ninth
        // is not played if team 2 already leads, and from the tenth on the game ends before a new
        // inning once the score differs. The cap at 30 innings ends a game that stays tied.
        if (g.Inning > 30 || (g.it == 2 && g.Inning >= ConfigSettings.ScheduledInnings && runs[2] > runs[1]) ||
            (g.it == 1 && g.Inning > ConfigSettings.ScheduledInnings && runs[1] != runs[2]))
            break;
        ResetHalfInning();
        SetInningColumn();
        PlayByPlay.PlayTextCount = 0;
        // A reference, so a change of pitcher below is written straight into the team's state.
        int32_t& pitcher = TeamState.TeamCurrentPitcher[g.id];
        // Looks at outs only between half-innings, so a pitcher who reaches 18 midway still
        // finishes the inning. Slot 13 follows a starter and 14 follows 13; 14 has nobody behind
        // him and stays to the end.
        if (pitcher < 14 && GamePitchingLine.GameOuts(pitcher, g.id) >= 18) {
            pitcher = pitcher < 13 ? 13 : 14;
            TeamState.PitchersUsedCount[g.id] += 1;
            GamePitchingLine.PitchCount[g.id] = 0;
        }
        // Set after the possible change, so that the plays and the batters-faced count go to the
        // new pitcher.
        g.ip = pitcher;
        ResetNewBatter();
        bool over = false;
        for (;;) {
            ResetEvent();
            PlayState.BuntFielder = RandomInt(4);
            GamePitchingLine.GameBattersFaced(g.ip, g.id) += 1;
            ResolvePlateAppearance();
            NewCount();
            if (!PlayState.PlateAppearanceVoided) LogPlay(g.it, g.Ref, " ", PlayState.ScoringNotation);
            GameBattingLine.GameAtBats(g.Ref, g.it) += 1;
            if (PitcherIsLeftHanded())
                GameBattingLine.GameAtBatsVsLeft(g.Ref, g.it) += 1;
            else
                GameBattingLine.GameAtBatsVsRight(g.Ref, g.it) += 1;
            // No screen takes the play text here, so its count is put back to zero after each
            // batter and doesn't build up over the half-inning.
            PlayByPlay.PlayTextCount = 0;
            ++plateAppearances;
            // The timed loop passes null, which keeps the hashing out of the measured time.
            if (sum) {
                sum->Add(PlayState.ScoringNotation);
                // Packs three values into one word: runs from bit 32 up, outs from bit 16, runners
                // in the lowest bits. Three runs, two outs and one runner give 3 << 32 | 2 << 16 |
                // 1.
                sum->Add(static_cast<uint64_t>(LineScore.TeamRuns[g.it]) << 32 | static_cast<uint64_t>(g.Outs) << 16 |
                         static_cast<uint64_t>(RunnersOnBase()));
            }
            // Ends the game in mid-inning as soon as the home side goes ahead in the last
            // scheduled inning or later. It stands before the test for three outs, and the flag
            // carries the exit through to the outer loop.
            if (g.Inning >= ConfigSettings.ScheduledInnings && g.it == 2 &&
                LineScore.TeamRuns[2] > LineScore.TeamRuns[1]) {
                over = true;
                break;
            }
            if (g.Outs > 2) {
                g.HalfLOB += RunnersOnBase();
                LineScore.TeamLeftOnBase[g.it] += g.HalfLOB;
                break;
            }
            // Brings up the next batter only while the half-inning goes on; after the third out,
            // the next half-inning makes its own call before its first batter.
            ResetNewBatter();
        }
        if (over) break;
        // The inning moves on only after team 2 has batted, so this has to come before the sides
        // are swapped.
        if (g.it == 2) g.Inning += 1;
        g.it = 3 - g.it;
    }
    if (sum) {
        sum->Add(static_cast<uint64_t>(LineScore.TeamRuns[1]));
        sum->Add(static_cast<uint64_t>(LineScore.TeamRuns[2]));
    }
    return plateAppearances;
}

// The label depends on both constants as well as on the engine, so checksums can be compared only
// between runs that use the same seed and number of games.
constexpr uint32_t kChecksumSeed = 20240601;
constexpr int32_t kChecksumGames = 200;

// The benchmark library may call this function several times while it settles on an iteration
// count. Rebuilding the league and seeding again at the start makes each call play the same
// signature games.
void BM_QuickPlayPlateAppearances(benchmark::State& state) {
    plat::UseHeadless(true);
    BuildLeague();

    // The signature: a fixed seed and a fixed number of games.
    rng::Seed(kChecksumSeed);
    Checksum sum;
    int64_t signaturePAs = 0;
    for (int32_t game = 0; game < kChecksumGames; ++game) signaturePAs += PlayGame(game, &sum);
    char label[96];
    std::snprintf(label, sizeof label, "checksum %016llx (%d games, %lld PA)", static_cast<unsigned long long>(sum.h),
                  kChecksumGames, static_cast<long long>(signaturePAs));
    state.SetLabel(label);

    // Starts the timed games from a sequence of their own, whatever number of draws the signature
    // games used up.
    rng::Seed(1);
    int64_t plateAppearances = 0;
    int32_t game = 0;
    // The counter covers the whole program, so only the difference across the loop belongs to the
    // games. The label and its string are made before this point.
    const int64_t allocationsBefore = benchalloc::Count();
    for (auto _ : state) plateAppearances += PlayGame(game++, nullptr);
    const int64_t allocations = benchalloc::Count() - allocationsBefore;
    state.SetItemsProcessed(plateAppearances);
    // kIsRate divides the total by the elapsed time when the report is made.
    state.counters["PA/s"] = benchmark::Counter(static_cast<double>(plateAppearances), benchmark::Counter::kIsRate);
    // The divisor falls back to 1 so that a run without plate appearances doesn't divide by zero.
    state.counters["allocs/PA"] =
        static_cast<double>(allocations) / static_cast<double>(plateAppearances > 0 ? plateAppearances : 1);
}
BENCHMARK(BM_QuickPlayPlateAppearances)->Unit(benchmark::kMicrosecond);

// The floor for the engine: the seven outcomes (walk, hit batsman, single,
// double, triple, home run, ball in play) drawn from the odds ratio of the
// same batters' and pitchers' rates against the same league, with nothing
// else of a plate appearance: no adjustments, no plays, no bases.
struct SideLine {
    // Each field is a share of all plate appearances. Hit batsmen and balls in play have no field,
    // as the loop works them out itself.
    float walk, single, dbl, triple, homeRun;
};

// Takes at-bats plus walks as the plate appearances. The first hitter has 600 + 70 = 670, so his
// walk rate is 70 / 670, about 0.104, and his single rate 132 / 670, about 0.197.
SideLine BatterRates(const Hitter& h) {
    const float pa = static_cast<float>(h.ab + h.bb);
    return {h.bb / pa, (h.h - h.d - h.t - h.hr) / pa, h.d / pa, h.t / pa, h.hr / pa};
}

// The table has no batters faced, so BattersFaced derives them from innings, hits, walks and
// strikeouts. Singles are again the hits left over: 200 - 40 - 4 - 22 = 134 for the first arm.
SideLine PitcherRates(const Arm& a) {
    const float bf = BattersFaced(static_cast<float>(a.ip), static_cast<float>(a.h), static_cast<float>(a.bb),
                                  static_cast<float>(a.so));
    return {a.bb / bf, (a.h - a.d - a.t - a.hr) / bf, a.d / bf, a.t / bf, a.hr / bf};
}

void BM_BareOddsRatioLoop(benchmark::State& state) {
    // Only the league rates are used from this; the batters and pitchers come straight from the
    // tables.
    BuildLeague();
    const LeagueAveragesRecord& lg = LeagueAverages;
    std::array<SideLine, 9> batters{};
    std::array<SideLine, 5> pitchers{};
    for (size_t i = 0; i < batters.size(); ++i) batters[i] = BatterRates(kHitters[i]);
    for (size_t i = 0; i < pitchers.size(); ++i) pitchers[i] = PitcherRates(kArms[i]);
    rng::Seed(1);
    std::array<int64_t, 7> seen{};
    int64_t plateAppearances = 0;
    size_t batter = 0, pitcher = 0;
    for (auto _ : state) {
        for (int32_t k = 0; k < 78; ++k) {  // about a game's plate appearances
            const SideLine& b = batters[batter];
            const SideLine& p = pitchers[pitcher];
            // Builds rising bounds, each one the previous plus the next outcome's share, so that
            // one random number can pick among all seven. With a walk bound of 0.10 and a
            // pitcher's walk rate of 0.08, the hit-batsman bound is 0.1032, and a draw of 0.102
            // falls between the two.
            const float walk = OddsRatio(b.walk, p.walk, lg.LeagueWalkRate[2]);
            const float hitByPitch = walk + 0.04f * p.walk;
            const float single = hitByPitch + OddsRatio(b.single, p.single, lg.LeagueSingleRate[2]);
            const float dbl = single + OddsRatio(b.dbl, p.dbl, lg.LeagueDoubleRate[2]);
            const float triple = dbl + OddsRatio(b.triple, p.triple, lg.LeagueTripleRate[2]);
            const float homeRun = triple + OddsRatio(b.homeRun, p.homeRun, lg.LeagueHomeRunRate[2]);
            const float r = Rnd();
            // The first bound the draw doesn't exceed wins, so the order of the tests must match
            // the order of the sums. What lies above the home-run bound is a ball in play.
            const size_t outcome = r <= walk         ? 0
                                   : r <= hitByPitch ? 1
                                   : r <= single     ? 2
                                   : r <= dbl        ? 3
                                   : r <= triple     ? 4
                                   : r <= homeRun    ? 5
                                                     : 6;
            seen[outcome] += 1;
            batter = batter == 8 ? 0 : batter + 1;
            // The pitcher changes when the line-up wraps round, so all 9 x 5 = 45 pairings come up
            // before one repeats. Both indexes carry over between iterations, and as 78 is not a
            // multiple of nine, the next one starts further down the order.
            if (batter == 0) pitcher = pitcher == 4 ? 0 : pitcher + 1;
        }
        plateAppearances += 78;
    }
    // Nothing else reads the tallies, so without this the compiler could drop the work that fills
    // them.
    benchmark::DoNotOptimize(seen);
    state.SetItemsProcessed(plateAppearances);
    state.counters["PA/s"] = benchmark::Counter(static_cast<double>(plateAppearances), benchmark::Counter::kIsRate);
}
// Uses the same unit and PA/s counter as the engine's benchmark, so the two lines can be compared
// directly.
BENCHMARK(BM_BareOddsRatioLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
