// The shipped season as a user runs it: the program itself, headless, on a
// temporary copy of data/, "/SCH:SEASON25.SCH /ST:S1 /X" from a fixed seed.
// Reports the wall time, games per second and the program's user and system
// time; the label shows a checksum of the season's game results, so that a
// change that alters the games is seen at once.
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

namespace {

namespace fs = std::filesystem;

constexpr const char* kSeed = "20251219";
constexpr size_t kGameResultBytes = 112;

// A scratch copy of the shipped folder, removed afterwards.
struct SeasonFolder {
    fs::path path;
    SeasonFolder() {
        std::string pattern = (fs::temp_directory_path() / "bbseason-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        path = pattern;
        std::error_code ec;
        fs::copy(benchdata::ShippedDataFolder(), path, fs::copy_options::recursive, ec);
        if (ec) path.clear();
    }
    ~SeasonFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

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
    r.user = static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) / 1e6;
    r.system = static_cast<double>(usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_stime.tv_usec) / 1e6;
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
        if (!r.started || !WIFEXITED(r.status) || WEXITSTATUS(r.status) != 0) {
            state.SkipWithError("the season run failed (see its standard error)");
            return;
        }
        state.SetIterationTime(r.wall);
        std::ifstream in(folder.path / "S1.STS", std::ios::binary);
        const std::vector<char> results{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        games += static_cast<int64_t>(results.size() / kGameResultBytes);
        checksum = Fnv(results);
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

}  // namespace
