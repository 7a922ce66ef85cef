// Seasons as a user runs them: the program itself, headless, from a fixed
// seed, on a temporary folder. The shipped season runs on a copy of data/
// ("/SCH:SEASON25.SCH /ST:S1 /X"); the 30-team season on the generator's
// large league (full-season rosters, 2,430 games) beside data/'s other
// files, and then once more into a copy of the full statistics files under a
// new name, so that the cost of a game is seen not to grow with the files.
// Each reports the wall time, games per second and the program's user and
// system time; the label shows a checksum of the season's game results, so
// that a change that alters the games is seen at once.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_data.h"
#include "tools/league_gen/league_folder.h"
#include "tools/league_gen/league_model.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSeed = "20251219";
constexpr size_t kGameResultBytes = 112;

// A scratch copy of the shipped folder, removed afterwards; without the
// shipped team files when another league is to be written into it.
struct SeasonFolder {
    fs::path path;
    explicit SeasonFolder(bool withTeams = true) {
        std::string pattern = (fs::temp_directory_path() / "bbseason-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        path = pattern;
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(benchdata::ShippedDataFolder(), ec)) {
            const bool team = e.path().extension() == ".DAT";
            if (e.is_regular_file() && (withTeams || !team)) fs::copy_file(e.path(), path / e.path().filename(), ec);
            if (ec) break;
        }
        if (ec) path.clear();
    }
    ~SeasonFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

struct RunResult {
    bool started = false;
    int status = -1;
    double wall = 0, user = 0, system = 0;
};

// Runs the program in the folder with standard input and output away from
// any terminal, as a script would, and waits for it.
RunResult RunProgram(const fs::path& folder, const std::vector<std::string>& args) {
    RunResult r;
    std::vector<char*> argv;
    // BENCH_BASEBALL_PROGRAM names another build to time, for comparisons.
    const char* other = std::getenv("BENCH_BASEBALL_PROGRAM");
    std::string program = other && *other ? other : BASEBALL_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> words = args;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const std::string errors = (folder / "season.err").string();

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return r;
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (null < 0 || err < 0 || chdir(folder.c_str()) != 0) _exit(127);
        dup2(null, 0);
        dup2(null, 1);
        dup2(err, 2);
        setenv("BASEBALL_SEED", kSeed, 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    r.started = true;
    struct rusage usage {};
    if (wait4(child, &r.status, 0, &usage) != child) return r;
    r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.user = Seconds(usage.ru_utime);
    r.system = Seconds(usage.ru_stime);
    return r;
}

uint64_t Fnv(const std::vector<char>& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t ResultsChecksum(const fs::path& folder, const std::string& statFile, int64_t& games) {
    std::ifstream in(folder / (statFile + ".STS"), std::ios::binary);
    const std::vector<char> results{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    games = static_cast<int64_t>(results.size() / kGameResultBytes);
    return Fnv(results);
}

bool RanCleanly(const RunResult& r) { return r.started && WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0; }

void BM_ShippedSeasonHeadless(benchmark::State& state) {
    double wall = 0, user = 0, system = 0;
    int64_t games = 0;
    uint64_t checksum = 0;
    for (auto _ : state) {
        SeasonFolder folder;
        if (folder.path.empty()) {
            state.SkipWithError("could not copy the shipped data folder");
            return;
        }
        const RunResult r = RunProgram(folder.path, {"/SCH:SEASON25.SCH", "/ST:S1", "/X"});
        if (!RanCleanly(r)) {
            state.SkipWithError("the season run failed (see its standard error)");
            return;
        }
        state.SetIterationTime(r.wall);
        int64_t played = 0;
        checksum = ResultsChecksum(folder.path, "S1", played);
        games += played;
        wall += r.wall;
        user += r.user;
        system += r.system;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["wall_s"] = wall / runs;
    state.counters["user_s"] = user / runs;
    state.counters["sys_s"] = system / runs;
    state.counters["games/s"] = wall > 0 ? static_cast<double>(games) / wall : 0;
    char label[96];
    std::snprintf(label, sizeof label, "checksum %016llx (%lld games)", static_cast<unsigned long long>(checksum),
                  static_cast<long long>(games / static_cast<int64_t>(runs)));
    state.SetLabel(label);
}
BENCHMARK(BM_ShippedSeasonHeadless)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The 30-team season, then the same season again into statistics files that
// already hold one: a copy of the first run's files under the name S2, with
// no restart or checkpoint files, so the second run starts the schedule from
// its first date and adds every game to the full files. The second run's
// time per game over the first's ("2nd/1st", and "2nd/1st_cpu" by processor
// time) stays near 1 when the cost of a game does not grow with the files.
void BM_League30SeasonHeadless(benchmark::State& state) {
    double wall = 0, user = 0, system = 0, secondWall = 0, secondCpu = 0;
    int64_t games = 0, secondGames = 0;
    uint64_t checksum = 0;
    for (auto _ : state) {
        SeasonFolder folder(false);
        if (folder.path.empty()) {
            state.SkipWithError("could not copy the shipped data folder");
            return;
        }
        std::string error;
        const std::vector<leaguegen::League> leagues =
            leaguegen::BuildLeagues(leaguegen::DefaultSeed, leaguegen::FullLeagueTeamCount);
        if (!leaguegen::WriteLeagueFiles(leagues, folder.path.string(), leaguegen::DefaultSeed, error)) {
            state.SkipWithError(("could not write the 30-team league: " + error).c_str());
            return;
        }
        const std::string schedule = std::string("/SCH:") + leaguegen::FullLeagueScheduleFile;
        const RunResult first = RunProgram(folder.path, {schedule, "/ST:S1", "/X"});
        if (!RanCleanly(first)) {
            state.SkipWithError("the 30-team season run failed (see its standard error)");
            return;
        }
        int64_t played = 0;
        checksum = ResultsChecksum(folder.path, "S1", played);
        std::error_code ec;
        for (const char* ext : {".STB", ".STP", ".STF", ".STH", ".STS"})
            fs::copy_file(folder.path / (std::string("S1") + ext), folder.path / (std::string("S2") + ext), ec);
        const RunResult second = ec ? RunResult{} : RunProgram(folder.path, {schedule, "/ST:S2", "/X"});
        int64_t held = 0;
        ResultsChecksum(folder.path, "S2", held);
        if (!RanCleanly(second) || held != 2 * played) {
            state.SkipWithError("the second 30-team season run failed (see its standard error)");
            return;
        }
        state.SetIterationTime(first.wall);
        games += played;
        secondGames += held - played;
        wall += first.wall;
        user += first.user;
        system += first.system;
        secondWall += second.wall;
        secondCpu += second.user + second.system;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["wall_s"] = wall / runs;
    state.counters["user_s"] = user / runs;
    state.counters["sys_s"] = system / runs;
    state.counters["games/s"] = wall > 0 ? static_cast<double>(games) / wall : 0;
    state.counters["2nd_wall_s"] = secondWall / runs;
    state.counters["2nd_games/s"] = secondWall > 0 ? static_cast<double>(secondGames) / secondWall : 0;
    // Per game, the second season over the first, by wall time and by the
    // program's processor time (user and system), which a busy machine
    // disturbs less.
    auto perGameRatio = [&](double second, double first) {
        if (games == 0 || secondGames == 0 || first <= 0) return 0.0;
        return (second / static_cast<double>(secondGames)) / (first / static_cast<double>(games));
    };
    state.counters["2nd/1st"] = perGameRatio(secondWall, wall);
    state.counters["2nd/1st_cpu"] = perGameRatio(secondCpu, user + system);
    char label[96];
    std::snprintf(label, sizeof label, "checksum %016llx (%lld games)", static_cast<unsigned long long>(checksum),
                  static_cast<long long>(games / static_cast<int64_t>(runs)));
    state.SetLabel(label);
}
BENCHMARK(BM_League30SeasonHeadless)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
