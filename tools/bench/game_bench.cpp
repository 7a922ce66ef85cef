// Whole games through the game loop: two shipped teams loaded, their
// starters and line-ups chosen, and the game played in quick play with the
// computer managing both sides, to its end. Reports games per second; the
// label shows a checksum of a fixed set of games from a fixed seed, so that
// a change that alters what the games do is seen at once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "allocations.h"
#include "bench_data.h"
#include "engine/league_averages.h"
#include "engine/play_log.h"
#include "engine/team_file.h"
#include "main/configuration.h"
#include "main/dh_rules.h"
#include "main/game_loop.h"
#include "main/lineup_snapshot.h"
#include "managers/auto_lineup.h"
#include "managers/rotation.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "screen/play_catalogue.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/roster.h"
#include "shared/rotation.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"
#include "shared/sim_line.h"
#include "shared/standings.h"

namespace {

const char* const kTeams[] = {"25ABEA.DAT", "25ADRO.DAT", "25AHAR.DAT", "25AIRN.DAT", "25AKES.DAT", "25AQUA.DAT",
                              "25ASEN.DAT", "25ASTO.DAT", "25NANC.DAT", "25NCOM.DAT", "25NCON.DAT", "25NFOX.DAT",
                              "25NHER.DAT", "25NMIL.DAT", "25NVOY.DAT", "25NWRA.DAT"};
constexpr int32_t kTeamCount = 16;

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Add(uint64_t x) {
        for (int i = 0; i < 8; ++i) {
            h ^= (x >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    }
};

bool SetUpRun() {
    using namespace bb;
    plat::UseHeadless(true);
    plat::UseVirtualClock(true);
    FillBuiltInTables();
    const std::string data = benchdata::ShippedDataFolder();
    ReadConfigurationFile(data + "BASEBALL.CFG");
    // The catalogue, as the program loads it: quick play draws its variants too.
    LoadMessageFile(data + "BASEBALL.MSG");
    ConfigSettings.DataPath = data;
    // Games with highlights would copy their box scores into a file here.
    ConfigSettings.StarBoxFile.clear();
    ConfigSettings.SoundOn = false;
    ScreenLayout.GameScreenOn = false;
    ScreenLayout.ModeLetter = "T";
    RunOptions = RunOptionsRecord{};
    RunOptions.RotationMethod = "S5";
    RunOptions.PauseGameOption = RunOptions.PauseDayOption = "N";
    ClearRotationTable();
    ClearStandings();
    return std::filesystem::exists(data + kTeams[0]);
}

// Game n of a fixed schedule: each team meets each other, the designated
// hitter by the home team's rules, the automatic runner in every other game.
bool PrepareGame(int32_t n) {
    using namespace bb;
    const int32_t a = n % kTeamCount, b = (a + 1 + (n / kTeamCount) % (kTeamCount - 1)) % kTeamCount;
    ClearRosterArrays();
    ClearGameArrays();
    ClearParkValues();
    TeamInfo.TeamFile[1] = kTeams[a];
    TeamInfo.TeamFile[2] = kTeams[b];
    for (int32_t t = 1; t <= 2; ++t)
        if (!LoadTeam(t).Loaded) return false;
    if (ConfigSettings.ParkEffects) ComputeParkFactors();
    ComputerManagesBoth();
    GetStartingPitchers();
    for (int32_t t = 1; t <= 2; ++t) {
        bool changed = false;
        AutoLineup(t, changed);
    }
    RunOptions.DHOption = "H";
    RunOptions.AutoRunnerOption = n % 2 ? "Y" : "N";
    SetDHRule();
    SetAutoRunnerRule();
    AutoPlatoon();
    for (int32_t t = 1; t <= 2; ++t) AdjustBattingOrder(t);
    TakeLineupSnapshot();
    SimLine.RestDays.Clear();
    GameState.PlayDelay = 0;
    GameState.it = 1;
    for (int32_t team = 1; team <= 2; ++team) {
        LogPlay(0, 0, "X", "~Lineup: " + TeamInfo.TeamName[team]);
        for (int32_t s = 1; s <= LineupSlots; ++s) {
            const int32_t ref = Roster.SlotPlayerNo(s, team), ps = Roster.LineupPosition(s, team);
            if (ps != 1) FieldingCredits.PositionErrors(ref, team)[ps] = 1;
            LogPlay(team, ref, "0", StartupTables.PositionAbbrev[ps]);
        }
        FieldingCredits.PositionErrors(TeamState.TeamCurrentPitcher[team], team)[1] = 1;
    }
    return true;
}

void AddGame(Fnv& sum) {
    using namespace bb;
    sum.Add(static_cast<uint64_t>(LineScore.TeamRuns[1]) << 32 | static_cast<uint64_t>(LineScore.TeamRuns[2]));
    sum.Add(static_cast<uint64_t>(GameState.Inning));
    for (int32_t i = 1; i <= PlayLog.PlayLogCount; ++i) {
        const PlayLogEntry& e = PlayLog[i];
        sum.Add(static_cast<uint64_t>(e.Player) << 8 | static_cast<uint8_t>(e.Code));
        for (char c : e.Text.c) sum.Add(static_cast<uint8_t>(c));
    }
}

// Batters faced by every pitcher of both teams in the game just played.
int64_t PlateAppearancesOfGame() {
    using namespace bb;
    int64_t n = 0;
    for (int32_t team = 1; team <= 2; ++team)
        for (int32_t p = FirstPitcherSlot; p <= MaxPitcherSlot; ++p) n += GamePitchingLine.GameBattersFaced(p, team);
    return n;
}

constexpr uint32_t kChecksumSeed = 20250601;
constexpr int32_t kChecksumGames = 200;

void BM_WholeQuickGames(benchmark::State& state) {
    if (!SetUpRun()) {
        state.SkipWithError("the shipped team files were not found (run from the top of the tree)");
        return;
    }
    // The signature: a fixed seed and a fixed set of games.
    bb::rng::Seed(kChecksumSeed);
    Fnv sum;
    int64_t runs = 0;
    for (int32_t n = 0; n < kChecksumGames; ++n) {
        if (!PrepareGame(n)) {
            state.SkipWithError("a team file did not load");
            return;
        }
        bb::PlayGame();
        AddGame(sum);
        runs += bb::LineScore.TeamRuns[1] + bb::LineScore.TeamRuns[2];
    }
    char label[96];
    std::snprintf(label, sizeof label, "checksum %016llx (%d games, %lld runs)", static_cast<unsigned long long>(sum.h),
                  kChecksumGames, static_cast<long long>(runs));
    state.SetLabel(label);

    bb::rng::Seed(1);
    int64_t games = 0, plateAppearances = 0, allocations = 0;
    int32_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareGame(n++);
        const int64_t before = benchalloc::Count();
        state.ResumeTiming();
        bb::PlayGame();
        state.PauseTiming();
        allocations += benchalloc::Count() - before;
        plateAppearances += PlateAppearancesOfGame();
        state.ResumeTiming();
        ++games;
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["PA/s"] = benchmark::Counter(static_cast<double>(plateAppearances), benchmark::Counter::kIsRate);
    state.counters["allocs/PA"] =
        static_cast<double>(allocations) / static_cast<double>(plateAppearances > 0 ? plateAppearances : 1);
}
BENCHMARK(BM_WholeQuickGames)->Unit(benchmark::kMillisecond);

// The same with the set-up of each game (loading both team files, starters,
// line-ups) timed too, as a run of games pays for it.
void BM_WholeQuickGamesWithSetUp(benchmark::State& state) {
    if (!SetUpRun()) {
        state.SkipWithError("the shipped team files were not found (run from the top of the tree)");
        return;
    }
    bb::rng::Seed(1);
    int64_t games = 0;
    int32_t n = 0;
    for (auto _ : state) {
        PrepareGame(n++);
        bb::PlayGame();
        ++games;
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeQuickGamesWithSetUp)->Unit(benchmark::kMillisecond);

}  // namespace
