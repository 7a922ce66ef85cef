// What the tests of whole runs share: a copy of the shipped home folder, the
// program started in it without a terminal, and the records of the files it
// writes.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "shared/stat_records.h"

namespace runs {

namespace fs = std::filesystem;

inline std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A copy of the shipped home folder, removed afterwards.
class HomeCopy {
public:
    HomeCopy() {
        char tmpl[] = "/tmp/bbruns-XXXXXX";
        dir_ = mkdtemp(tmpl);
        fs::copy(std::string(BASEBALL_SOURCE_DIR) + "/data", dir_, fs::copy_options::recursive);
    }
    ~HomeCopy() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    HomeCopy(const HomeCopy&) = delete;
    HomeCopy& operator=(const HomeCopy&) = delete;
    const std::string& dir() const { return dir_; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    bool Has(const std::string& name) const { return fs::exists(path(name)); }
    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> lines;
        plat::ReadTextLines(path(name), lines);
        return lines;
    }
    std::vector<uint8_t> Bytes(const std::string& name) const {
        std::vector<uint8_t> bytes;
        plat::ReadFileBytes(path(name), bytes);
        return bytes;
    }

private:
    std::string dir_;
};

// What a started run gets besides its arguments: environment variables, and
// a limit on the size of any file it writes (writes past it fail with EFBIG,
// as on a full disk).
struct RunEnv {
    std::vector<std::pair<std::string, std::string>> vars;
    int64_t fileSizeLimit = -1;
};

// The program started in the home folder with standard input from /dev/null
// and its output into files there; the process id.
inline pid_t StartHeadless(const HomeCopy& home, const std::vector<std::string>& args, const RunEnv& env = {}) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(home.dir().c_str()) != 0) _exit(126);
    const int in = open("/dev/null", O_RDONLY);
    const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    setenv("BASEBALL_SEED", "12345", 1);
    for (const auto& [name, value] : env.vars) setenv(name.c_str(), value.c_str(), 1);
    if (env.fileSizeLimit >= 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(env.fileSizeLimit), static_cast<rlim_t>(env.fileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<std::string> words = {BASEBALL_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// Exit code, or 128 + the signal that ended the process.
inline int WaitFor(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

// The process has ended (its exit code in `code`), without waiting.
inline bool Ended(pid_t pid, int& code) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) return false;
    code = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    return true;
}

template <class Rec>
std::vector<Rec> Records(const std::vector<uint8_t>& bytes) {
    std::vector<Rec> out;
    for (size_t at = 0; at + Rec::kBytes <= bytes.size(); at += Rec::kBytes) {
        Rec r;
        bb::DecodeRecord(std::span<const uint8_t>(bytes.data() + at, Rec::kBytes), r);
        out.push_back(r);
    }
    return out;
}

// The player records of a statistics file: elements 1 .. count - 1 (0 is the
// header, the last one the sentinel).
template <class Rec>
std::vector<Rec> PlayerRecords(const std::vector<uint8_t>& bytes) {
    std::vector<Rec> all = Records<Rec>(bytes);
    if (all.size() < 2) return {};
    return std::vector<Rec>(all.begin() + 1, all.end() - 1);
}

}  // namespace runs
