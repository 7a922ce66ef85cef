// The terminal backend as a person sees it: a small probe program runs in a
// tmux pane; the pane's text and colours, the key and mouse events the probe
// reports, and the terminal's state after the probe ends are checked.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/tmux_harness.h"

namespace {

using e2e::TmuxOptions;
using e2e::TmuxSession;

class TerminalBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
        char tmpl[] = "/tmp/bbprobe-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        if (dir_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TmuxOptions Options(int rows, int cols, const std::string& term = "tmux-256color") {
        TmuxOptions o;
        o.rows = rows;
        o.cols = cols;
        o.dir = dir_;
        o.term = term;
        return o;
    }
    // The probe under a shell that then reports its exit status and the
    // terminal's line modes.
    std::vector<std::string> Wrapped(const std::string& args = "") {
        return {"/bin/sh", "-c",
                std::string("'") + TERMINAL_PROBE + "' " + args +
                    "; rc=$?; echo \"RC=$rc MODES=$(stty -a | tr ' ;' '\\n\\n' | "
                    "grep -x -e '-*isig' -e '-*icanon' -e '-*echo' | tr '\\n' ' ')END\"; exit $rc"};
    }
    // After the probe has ended with `rc`: line editing, echo and signals
    // are back, and so are the main screen, the cursor and plain keys and mouse.
    void ExpectRestored(TmuxSession& s, int rc) {
        int code = -1;
        ASSERT_TRUE(s.WaitForExit(code)) << s.Capture();
        EXPECT_EQ(code, rc);
        std::string want = "RC=" + std::to_string(rc) + " MODES=isig icanon echo END";
        ASSERT_TRUE(s.WaitForText(want)) << s.Capture(false, true);
        EXPECT_EQ(s.Format("#{alternate_on} #{mouse_any_flag} #{cursor_flag} #{keypad_cursor_flag}"), "0 0 1 0");
    }
    int ProbePid() {
        std::ifstream f(dir_ + "/probe.pid");
        int pid = 0;
        f >> pid;
        return pid;
    }
    std::string dir_;
};

// Lines of a capture.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    return lines;
}

// The SGR parameters in force just before the first occurrence of `what`.
std::string StyleBefore(const std::string& escaped, const std::string& what) {
    size_t at = escaped.find(what);
    if (at == std::string::npos) return "(missing)";
    size_t from = at >= 40 ? at - 40 : 0;
    return escaped.substr(from, at - from);
}

TEST_F(TerminalBackendTest, DrawsCp437BoxesAndColoursCentred) {
    TmuxSession s;
    ASSERT_TRUE(s.Start({TERMINAL_PROBE}, Options(31, 100)));
    ASSERT_TRUE(s.WaitForText("READY")) << s.Capture();
    auto lines = Lines(s.Capture());
    ASSERT_GE(lines.size(), 28u);
    // 25 x 80 centred in 31 x 100: three rows and ten columns of margin.
    EXPECT_EQ(lines[3], std::string(10, ' ') + "╔══╗");
    EXPECT_EQ(lines[4], std::string(10, ' ') + "║AB║");
    EXPECT_EQ(lines[5], std::string(10, ' ') + "╚══╝");
    EXPECT_EQ(lines[27], std::string(86, ' ') + "LAST");         // the last cell did not scroll the screen
    EXPECT_EQ(s.Format("#{pane_title}"), "Probe]2;evil Title");  // control characters dropped

    std::string esc = s.Capture(true);
    std::string box = StyleBefore(esc, "╔");
    EXPECT_NE(box.find("93"), std::string::npos) << box;  // yellow
    EXPECT_NE(box.find("44"), std::string::npos) << box;  // on blue (CGA 1 is the terminal's 4)
    std::string red = StyleBefore(esc, "RED");
    EXPECT_NE(red.find("31"), std::string::npos) << red;  // CGA 4 is the terminal's red

    ASSERT_TRUE(s.Resize(41, 120));
    ASSERT_TRUE(s.WaitForText(std::string(20, ' ') + "╔══╗")) << s.Capture();  // re-centred
    EXPECT_EQ(Lines(s.Capture())[8], std::string(20, ' ') + "╔══╗");
}

TEST_F(TerminalBackendTest, EightColourTerminalAndPlainLocaleStillShowEverything) {
    TmuxSession s;
    TmuxOptions o = Options(25, 80, "screen");
    o.env = {{"LC_ALL", "C"}, {"LANG", "C"}};  // not UTF-8: the backend falls back to C.UTF-8
    ASSERT_TRUE(s.Start({TERMINAL_PROBE}, o));
    ASSERT_TRUE(s.WaitForText("READY")) << s.Capture();
    EXPECT_TRUE(s.WaitForText("╔══╗", 1000)) << s.Capture();
    std::string box = StyleBefore(s.Capture(true), "╔");  // bright yellow is bold brown
    EXPECT_NE(box.find("1"), std::string::npos) << box;
    EXPECT_NE(box.find("33"), std::string::npos) << box;
    EXPECT_NE(box.find("44"), std::string::npos) << box;
}

TEST_F(TerminalBackendTest, KeysArriveAsConsoleCodes) {
    TmuxSession s;
    ASSERT_TRUE(s.Start({TERMINAL_PROBE}, Options(25, 80)));
    ASSERT_TRUE(s.WaitForText("READY")) << s.Capture();
    const std::pair<const char*, const char*> table[] = {
        {"F1", "KEY c=0 s=59 sh=0"},     {"F10", "KEY c=0 s=68 sh=0"},   {"Home", "KEY c=0 s=71 sh=0"},
        {"Up", "KEY c=0 s=72 sh=0"},     {"PPage", "KEY c=0 s=73 sh=0"}, {"Left", "KEY c=0 s=75 sh=0"},
        {"Right", "KEY c=0 s=77 sh=0"},  {"End", "KEY c=0 s=79 sh=0"},   {"Down", "KEY c=0 s=80 sh=0"},
        {"NPage", "KEY c=0 s=81 sh=0"},  {"IC", "KEY c=0 s=82 sh=0"},    {"DC", "KEY c=0 s=83 sh=0"},
        {"BTab", "KEY c=0 s=15 sh=1"},   {"Enter", "KEY c=13 s=0 sh=0"}, {"BSpace", "KEY c=8 s=0 sh=0"},
        {"Escape", "KEY c=27 s=0 sh=0"}, {"Tab", "KEY c=9 s=0 sh=0"},    {"y", "KEY c=121 s=0 sh=0"},
    };
    int n = 0;
    for (const auto& [key, expect] : table) {
        ASSERT_TRUE(s.SendKeys({key}));
        std::string want = "#" + std::to_string(++n) + " " + expect;
        EXPECT_TRUE(s.WaitForText(want, 5000)) << key << " gave: " << s.Capture();
    }
}

TEST_F(TerminalBackendTest, MousePressReleaseAndDoubleClickInConsoleCells) {
    TmuxSession s;
    ASSERT_TRUE(s.Start({TERMINAL_PROBE}, Options(27, 84)));  // console at a margin of 1 row, 2 columns
    ASSERT_TRUE(s.WaitForText("READY")) << s.Capture();
    // X10 mouse reports: button byte, then column and row, each + 32 (1-based).
    auto report = [](int button, int termCol, int termRow) {
        return std::string("\033[M") + static_cast<char>(32 + button) + static_cast<char>(32 + termCol) +
               static_cast<char>(32 + termRow);
    };
    ASSERT_TRUE(s.SendText(report(0, 7, 4)));
    EXPECT_TRUE(s.WaitForText("#1 MOUSE r=3 c=5 b=1 k=0", 5000)) << s.Capture();
    ASSERT_TRUE(s.SendText(report(3, 7, 4)));
    EXPECT_TRUE(s.WaitForText("#2 MOUSE r=3 c=5 b=0 k=3", 5000)) << s.Capture();
    ASSERT_TRUE(s.SendText(report(0, 7, 4)));
    EXPECT_TRUE(s.WaitForText("#3 MOUSE r=3 c=5 b=1 k=2", 5000)) << s.Capture();
}

TEST_F(TerminalBackendTest, ChildGetsTheTerminalAndTheScreenComesBack) {
    TmuxSession s;
    ASSERT_TRUE(s.Start({TERMINAL_PROBE}, Options(25, 80)));
    ASSERT_TRUE(s.WaitForText("READY")) << s.Capture();
    ASSERT_TRUE(s.SendKeys({"x"}));
    EXPECT_TRUE(s.WaitForText("CHILD-RAN", 5000)) << s.Capture();
    ASSERT_TRUE(s.WaitForText("BACK", 5000)) << s.Capture();
    std::string screen = s.Capture();
    EXPECT_NE(screen.find("╔══╗"), std::string::npos) << screen;  // redrawn in full
    EXPECT_EQ(screen.find("CHILD-RAN"), std::string::npos) << screen;
    EXPECT_EQ(s.Format("#{alternate_on} #{mouse_any_flag}"), "1 1");
}

TEST_F(TerminalBackendTest, TerminalRestoredAfterExitAndAfterSigterm) {
    {
        TmuxSession s;
        ASSERT_TRUE(s.Start(Wrapped(), Options(25, 80)));
        ASSERT_TRUE(s.WaitForText("READY")) << s.Capture();
        ASSERT_TRUE(s.SendKeys({"q"}));
        ExpectRestored(s, 0);
    }
    {
        TmuxSession s;
        ASSERT_TRUE(s.Start(Wrapped(), Options(25, 80)));
        ASSERT_TRUE(s.WaitForText("READY")) << s.Capture();
        int pid = ProbePid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(kill(pid, SIGTERM), 0);
        ExpectRestored(s, 128 + SIGTERM);  // ended by the signal itself
    }
}

TEST_F(TerminalBackendTest, ConsoleSizeFitsTheTerminal) {
    {
        TmuxSession s;  // 44 x 102 wanted, 40 x 105 available: 35 x 102
        ASSERT_TRUE(s.Start({TERMINAL_PROBE, "44", "102"}, Options(40, 105)));
        EXPECT_TRUE(s.WaitForText("SIZE 35x102")) << s.Capture();
    }
    {
        TmuxSession s;  // smaller than 25 x 80: a message and exit code 1
        ASSERT_TRUE(s.Start(Wrapped(), Options(24, 80)));
        ExpectRestored(s, 1);
        EXPECT_TRUE(s.WaitForText("The terminal is too small", 1000)) << s.Capture(false, true);
    }
}

}  // namespace
