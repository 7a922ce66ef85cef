/*
 * Drives tmux through its command line: each operation is a short tmux process started by Run,
 * which talks to a private server over a socket in the session's folder. Start has to come first,
 * since it writes the configuration and creates the session "main" that the other calls name. The
 * started program leaves its exit status in a file in the same folder. WaitForText and WaitForExit
 * poll the pane and that file until a deadline.
 */
#include "e2e/tmux_harness.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Makes one shell word of any string: a quote inside closes the word, adds an escaped quote and
// opens it again, so a'b becomes 'a'\''b'.
std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

// Runs a command with its output collected; kills it after 15 seconds.
bool Run(const std::vector<std::string>& argv, std::string* out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    std::vector<char*> args;
    // The pointers refer to the strings in argv, which therefore has to stay unchanged until the
    // spawn is done.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    // Without this, read would wait on an empty pipe and the loop would reach neither the exit
    // check nor the deadline.
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    std::string text;
    auto deadline = Clock::now() + std::chrono::seconds(15);
    int status = 0;
    for (;;) {
        char buf[4096];
        ssize_t n;
        while ((n = read(fds[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
        // The pipe is emptied before each check, so a command with much output does not block on a
        // full pipe and never end.
        pid_t w = waitpid(pid, &status, WNOHANG);
        if (w == pid) break;
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The killed process is still collected, and its status then makes Run return false.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The command may have written more between the last read and its exit, so the pipe is read
    // once more.
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    if (out) *out = text;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool TmuxSession::Available() { return Run({"tmux", "-V"}, nullptr); }

TmuxSession::TmuxSession() {
    // The server's socket lives in the session's own folder, removed with it.
    char tmpl[] = "/tmp/bbtmux-XXXXXX";
    if (mkdtemp(tmpl)) dir_ = tmpl;
}

TmuxSession::~TmuxSession() {
    // The server is reached through the socket in the folder, so it has to be stopped before the
    // folder is removed.
    if (started_) Tmux({"kill-server"});
    if (!dir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

bool TmuxSession::Tmux(const std::vector<std::string>& args, std::string* out) {
    std::vector<std::string> argv = {"tmux", "-u", "-S", dir_ + "/socket", "-f", dir_ + "/tmux.conf"};
    argv.insert(argv.end(), args.begin(), args.end());
    return Run(argv, out);
}

bool TmuxSession::Start(const std::vector<std::string>& argv, const TmuxOptions& o) {
    if (dir_.empty() || argv.empty()) return false;
    {
        // The inner block closes the file, so its text is on disk before tmux reads it.
        std::ofstream conf(dir_ + "/tmux.conf");
        conf << "set -g status off\n"
             << "set -g escape-time 0\n"
             << "set -g history-limit 100\n"
             << "set -g default-terminal \"" << o.term << "\"\n";
    }
    // The program runs under a small shell that keeps the pane alive after it
    // ends: a dead pane loses its modes and tmux scrolls a notice into it.
    std::string command = "/bin/sh -c " +
                          ShellQuote("\"$@\"; echo $? > " + ShellQuote(dir_ + "/exit-status") + "; exec sleep 86400") +
                          " sh";
    // The word "sh" before these fills $0, so the arguments become $1 onwards and "$@" passes them
    // on unsplit.
    for (const auto& a : argv) command += " " + ShellQuote(a);
    std::vector<std::string> args = {"new-session",          "-d", "-s", "main", "-x", std::to_string(o.cols), "-y",
                                     std::to_string(o.rows), "-c", o.dir};
    // The default locale comes first so that an LC_ALL in the options replaces it.
    args.insert(args.end(), {"-e", "LC_ALL=C.UTF-8"});
    for (const auto& [k, v] : o.env) args.insert(args.end(), {"-e", k + "=" + v});
    args.push_back(command);
    started_ = true;  // the server may be up even if the command failed
    return Tmux(args);
}

bool TmuxSession::SendKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> args = {"send-keys", "-t", "main"};
    args.insert(args.end(), keys.begin(), keys.end());
    return Tmux(args);
}

// With -l tmux types the text as it stands: "Enter" is five letters here, not a key.
bool TmuxSession::SendText(std::string_view text) { return Tmux({"send-keys", "-t", "main", "-l", std::string(text)}); }

std::string TmuxSession::Capture(bool escapes, bool history) {
    std::string out;
    std::vector<std::string> args = {"capture-pane", "-p", "-t", "main"};
    if (escapes) args.push_back("-e");
    if (history) args.insert(args.end(), {"-S", "-"});
    Tmux(args, &out);
    return out;
}

bool TmuxSession::WaitForText(std::string_view text, int timeoutMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        // Rows are compared as tmux prints them, so a text that wraps onto a second row is not
        // found.
        if (Capture(false, true).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Clock::now() < deadline);
    return false;
}

std::string TmuxSession::Format(std::string_view format) {
    std::string out;
    Tmux({"display-message", "-p", "-t", "main", std::string(format)}, &out);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

bool TmuxSession::WaitForExit(int& code, int timeoutMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        std::ifstream f(dir_ + "/exit-status");
        // The read fails while the file is missing or still empty, and the loop then tries again.
        if (f >> code) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Clock::now() < deadline);
    return false;
}

bool TmuxSession::Resize(int rows, int cols) {
    return Tmux({"resize-window", "-t", "main", "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

int TmuxSession::PanePid() { return std::atoi(Format("#{pane_pid}").c_str()); }

}  // namespace e2e
