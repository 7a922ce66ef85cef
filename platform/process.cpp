/*
 * Starts other programs through one helper, Spawn, and collects them when they end. A foreground
 * program is waited for while the screen is suspended. The id of a background program goes into
 * gProc, where ReapChildren later finds it ended and StopBackground checks it before signalling.
 * RunCommand chooses between the two ways by the program's name. When the console is not
 * interactive, each start is recorded as well.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/console.h"
#include "platform/files.h"
#include "shared/basic.h"

// POSIX leaves this declaration to the program. Spawn passes it on so that a child inherits the
// environment.
extern char** environ;

namespace plat {

namespace {

struct ProcessState {
    std::vector<int> background;                    // children not yet reaped
    std::vector<std::vector<std::string>> started;  // recorded in runs without a terminal
};
ProcessState gProc;

// Signals a child must start with at their default action, whatever the
// game ignores or catches while it waits.
constexpr int kDefaultSignals[] = {SIGINT, SIGQUIT, SIGPIPE, SIGHUP, SIGTERM, SIGCHLD, SIGTSTP, SIGTTIN, SIGTTOU};

// Editors and pagers that draw in the terminal.
constexpr std::string_view kTerminalPrograms[] = {"nano", "pico", "vi",   "vim",  "nvim",  "view",   "vis",   "emacs",
                                                  "jed",  "joe",  "jove", "mg",   "micro", "mcedit", "ne",    "ed",
                                                  "kak",  "hx",   "zile", "less", "more",  "most",   "elvis", "tilde"};

// Gives the last part of a path without ".exe": "/usr/bin/Vim.EXE" becomes "Vim". Only the suffix
// is compared without regard to case, and a name that is just ".exe" is left whole.
std::string Basename(std::string_view p) {
    size_t slash = p.find_last_of('/');
    std::string b(slash == std::string_view::npos ? p : p.substr(slash + 1));
    if (b.size() > 4) {
        std::string ext = b.substr(b.size() - 4);
        for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (ext == ".exe") b.resize(b.size() - 4);
    }
    return b;
}

// The regular-file test is needed because a directory can also pass the X_OK check.
bool IsExecutableFile(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(p.c_str(), X_OK) == 0;
}

void Record(const std::vector<std::string>& argv) {
    if (!Out().Interactive()) gProc.started.push_back(argv);
}

// posix_spawnp with the given attribute flags; stdio to /dev/null when asked.
int Spawn(const std::vector<std::string>& argv, bool quiet, bool ownGroup) {
    if (argv.empty() || argv[0].empty()) return -1;
    // The pointers lead into argv's own strings, which must stay unchanged until the spawn is
    // done. posix_spawnp needs the closing null to find the end.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // These actions run in the child only and put /dev/null at descriptors 0, 1 and 2 in place of
    // what it would inherit.
    if (quiet) {
        posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    }
    posix_spawnattr_t at;
    posix_spawnattr_init(&at);
    // An ignored signal stays ignored in a new program, and StartProgram ignores SIGINT and
    // SIGQUIT around the spawn. Without this reset the child would ignore them too. The empty mask
    // likewise keeps it from inheriting blocked signals.
    sigset_t def, none;
    sigemptyset(&def);
    for (int s : kDefaultSignals) sigaddset(&def, s);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&at, &def);
    posix_spawnattr_setsigmask(&at, &none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    // Group 0 means a new group numbered like the child's own pid. Ctrl-C in the terminal then
    // does not reach it, and StopBackground can signal the whole group.
    if (ownGroup) {
        flags |= POSIX_SPAWN_SETPGROUP;
        posix_spawnattr_setpgroup(&at, 0);
    }
    posix_spawnattr_setflags(&at, flags);

    pid_t pid = -1;
    // The result is an error number, not -1 with errno, so success is tested as rc == 0.
    int rc = posix_spawnp(&pid, args[0], &fa, &at, args.data(), environ);
    posix_spawnattr_destroy(&at);
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? static_cast<int>(pid) : -1;
}

// Returns the exit status, or 128 plus the signal: a child killed by SIGTERM (15) gives 143. A
// wait broken off by a signal handler is taken up again; any other failure gives -1.
int WaitFor(int pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

// inWord, not the length of word, decides whether a word is stored, so an empty pair of quotes
// counts. Quotes may sit inside a word: a"b c"d gives the single word ab cd. An unclosed quote
// runs to the end of the command, and its word is kept.
std::vector<std::string> SplitCommand(std::string_view command) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (char c : command) {
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else {
                word += c;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
            inWord = true;  // "" is an (empty) word of its own
        } else if (c == ' ' || c == '\t') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

std::string FindExecutable(std::string_view name) {
    if (name.empty()) return {};
    std::string n(name);
    if (n.find('/') != std::string::npos) return IsExecutableFile(n) ? n : std::string();
    const char* envPath = std::getenv("PATH");
    std::string path = envPath ? envPath : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // The test is <= so that an empty last entry, as in "/bin:", is visited too. An empty entry
    // stands for the current directory. After the last entry start is size + 1, which ends the
    // loop.
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        std::string dir = path.substr(start, end - start);
        std::string cand = (dir.empty() ? std::string(".") : dir) + "/" + n;
        if (IsExecutableFile(cand)) return cand;
        start = end + 1;
    }
    return {};
}

int StartBackground(const std::vector<std::string>& argv) {
    ReapChildren();
    Record(argv);
    int pid = Spawn(argv, true, true);
    // Only a child that really started is listed; StopBackground ignores any other id.
    if (pid > 0) gProc.background.push_back(pid);
    return pid;
}

void StopBackground(int pid) {
    if (pid <= 0 || std::find(gProc.background.begin(), gProc.background.end(), pid) == gProc.background.end())
        return;  // only our own children, and never one already reaped
    // The minus sign addresses the whole group that the child leads. The child may still be ending
    // when ReapChildren looks; it then stays listed for a later call.
    kill(-pid, SIGTERM);
    ReapChildren();
}

bool StartProgram(const std::vector<std::string>& argv, RunMode mode, int* exitCode) {
    // A background start leaves exitCode untouched, since there is no status yet.
    if (mode == RunMode::Background) return StartBackground(argv) > 0;
    ReapChildren();
    Record(argv);
    // Like system(): while the child owns the terminal, its keyboard signals
    // are the child's business, not a reason to end the game.
    struct sigaction ign {
    }, oldInt{}, oldQuit{};
    ign.sa_handler = SIG_IGN;
    sigemptyset(&ign.sa_mask);
    // The screen is released before the child can draw, and the signals are ignored before the
    // spawn, so a Ctrl-C between the two steps does not end the game.
    Out().Suspend();
    sigaction(SIGINT, &ign, &oldInt);
    sigaction(SIGQUIT, &ign, &oldQuit);
    int pid = Spawn(argv, false, false);
    // A failed start gives -1 and still runs through the lines below, which must restore the
    // signals and the screen either way.
    int code = pid > 0 ? WaitFor(pid) : -1;
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    Out().Resume();
    if (exitCode) *exitCode = code;
    return pid > 0;
}

bool IsTerminalProgram(std::string_view program) {
    std::string b = Basename(program);
    if (b.empty()) return false;
    for (auto k : kTerminalPrograms)
        if (b == k) return true;
    // Only base names are compared: with EDITOR set to "/opt/bin/foo -w", both "foo" and
    // "/usr/bin/foo" count as terminal programs.
    for (const char* var : {"VISUAL", "EDITOR"}) {
        const char* v = std::getenv(var);
        if (!v) continue;
        auto words = SplitCommand(v);
        if (!words.empty() && Basename(words[0]) == b) return true;
    }
    return false;
}

bool RunCommand(std::string_view command, std::string_view argument) {
    auto argv = SplitCommand(command);
    if (argv.empty()) return false;
    // Added after the splitting, so a file name with blanks or quotes stays one word.
    if (!argument.empty()) argv.emplace_back(argument);
    return StartProgram(argv, IsTerminalProgram(argv[0]) ? RunMode::Foreground : RunMode::Background);
}

std::string DefaultEditor() {
    for (const char* var : {"VISUAL", "EDITOR"}) {
        const char* v = std::getenv(var);
        if (!v) continue;
        auto words = SplitCommand(v);
        // Only the first word is looked up, but the whole value is returned, options included,
        // ready for SplitCommand.
        if (!words.empty() && !FindExecutable(words[0]).empty()) return v;
    }
    for (const char* e : {"nano", "vi"})
        if (!FindExecutable(e).empty()) return e;
    return {};
}

std::string DefaultOpener() { return "xdg-open"; }

bool IsPrinterName(std::string_view name) {
    size_t n = name.size();
    while (n > 0 && name[n - 1] == ' ') --n;
    // n leaves out trailing blanks: "lpt3  " is accepted, while "LPT0" and "LPT10" are not.
    if (n != 4) return false;
    return bb::UCase(name.substr(0, 3)) == "LPT" && name[3] >= '1' && name[3] <= '9';
}

std::string PrintFile(std::string_view path) {
    std::string lp = FindExecutable("lp");
    if (lp.empty()) return "Printing needs the lp command, which is not installed.";
    std::string file = ResolvePath(path);
    if (!file.empty() && file[0] != '/') file = "./" + file;  // never taken for an option
    std::vector<std::string> argv = {lp, file};
    ReapChildren();
    Record(argv);
    // Started like a background program but not listed in gProc, because WaitFor collects it here
    // and needs its exit status.
    int pid = Spawn(argv, true, true);
    if (pid <= 0) return "The lp command could not be started.";
    int code = WaitFor(pid);
    if (code != 0) return "The lp command could not print " + file + " (exit code " + std::to_string(code) + ").";
    return {};
}

std::string FindAnnouncer() {
    for (const char* name : {"narrovox", "narrovox.exe", "prattlex", "prattlex.exe"}) {
        std::string p = ResolvePath(name);
        // The "./" matters: a name without a slash would be searched for on PATH when started.
        if (FileExists(p) && IsExecutableFile(p)) return "./" + p;
    }
    return {};
}

void ReapChildren() {
    auto& bg = gProc.background;
    // waitpid with WNOHANG returns 0 for a child still running, which stays listed. ECHILD means
    // there is no such child left to collect, so that id is dropped too. Waiting for each listed
    // id, not for any child, leaves other children's statuses alone.
    bg.erase(std::remove_if(bg.begin(), bg.end(),
                            [](int pid) {
                                int status;
                                pid_t r = waitpid(pid, &status, WNOHANG);
                                return r == pid || (r < 0 && errno == ECHILD);
                            }),
             bg.end());
}

const std::vector<std::vector<std::string>>& StartedPrograms() { return gProc.started; }
void ClearStartedPrograms() { gProc.started.clear(); }

}  // namespace plat
