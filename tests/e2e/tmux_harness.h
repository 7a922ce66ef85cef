// Runs a program in a detached tmux pane of an exact size (status line off),
// so a test can type at it and read the screen a person would see. Every
// session has its own tmux server, which the destructor kills.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace e2e {

struct TmuxOptions {
    int rows = 25, cols = 80;
    std::string dir = ".";                                 // working directory of the program
    std::string term = "tmux-256color";                    // TERM inside the pane
    std::vector<std::pair<std::string, std::string>> env;  // extra environment
};

class TmuxSession {
public:
    // tmux is installed.
    static bool Available();

    TmuxSession();
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Starts argv (no shell in between unless argv asks for one).
    bool Start(const std::vector<std::string>& argv, const TmuxOptions& options = {});
    // tmux key names ("F2", "Enter", "BTab", "C-c") or literal text.
    bool SendKeys(const std::vector<std::string>& keys);
    bool SendText(std::string_view text);
    // The pane as text (with SGR colour sequences when escapes is true; with
    // the lines scrolled off the top when history is true).
    std::string Capture(bool escapes = false, bool history = false);
    // Polls the pane (and its scrolled-off lines) until it shows `text`;
    // false after timeoutMs.
    bool WaitForText(std::string_view text, int timeoutMs = 10000);
    // A tmux format of the pane ("#{alternate_on}", ...).
    std::string Format(std::string_view format);
    // Waits until the program has ended; its exit status (128 + the signal
    // when a signal ended it) goes to `code`. The pane stays open after the
    // program ends, with what it showed and the terminal modes it left.
    bool WaitForExit(int& code, int timeoutMs = 10000);
    bool Resize(int rows, int cols);
    // Process id of the pane's shell, the program's parent (0 when unknown).
    int PanePid();

private:
    bool Tmux(const std::vector<std::string>& args, std::string* out = nullptr);
    std::string dir_;
    bool started_ = false;
};

}  // namespace e2e
