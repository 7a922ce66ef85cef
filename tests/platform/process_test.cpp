/*
 * Runs the process helpers against real child programs: command strings are split into words,
 * started in the foreground or background, and looked up on the path or in the current folder.
 * Shell scripts written into a TempDir act as the programs, so a test can read back what arrived.
 * Background children finish in their own time, so the tests poll in steps of 10 ms and reap as
 * they go. Some tests change state shared by the whole process, such as the list of started
 * programs and VISUAL, and clear or restore it themselves.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/temp_dir.h"

namespace {

using testsupport::TempDir;

TEST(SplitCommand, QuotesGroupWords) {
    // Quotes may open in the middle of a word and join what they enclose to it: a"b c"d is one
    // word, ab cd. An empty pair still yields a word, an unclosed quote runs to the end of the
    // text, and backslashes inside quotes stay, so a Windows path survives.
    const std::pair<const char*, std::vector<std::string>> table[] = {
        {"nano", {"nano"}},
        {"  code   --wait  ", {"code", "--wait"}},
        {"\"C:\\Program Files\\Editor\\ed.exe\" -n", {"C:\\Program Files\\Editor\\ed.exe", "-n"}},
        {"vim '+set ff=dos'", {"vim", "+set ff=dos"}},
        {"a\"b c\"d", {"ab cd"}},
        {"x \"\" y", {"x", "", "y"}},
        {"\"unterminated quote", {"unterminated quote"}},
        {"", {}},
        {"tab\tseparated", {"tab", "separated"}},
    };
    for (const auto& [cmd, words] : table) EXPECT_EQ(plat::SplitCommand(cmd), words) << cmd;
}

// A script that writes its first argument, byte for byte, to a file.
void WriteEcho(const TempDir& t) {
    // printf %s adds no newline, so the file can be compared with the argument exactly as passed.
    // The dirname of $0 puts got.txt beside the script, whatever the current folder is.
    t.Write("echo1", "#!/bin/sh\nprintf %s \"$1\" > \"$(dirname \"$0\")/got.txt\"\n");
    chmod((t.path() + "/echo1").c_str(), 0755);
}

TEST(StartProgram, ArgumentWithBlanksAndShellCharactersArrivesWhole) {
    TempDir t;
    WriteEcho(t);
    const std::string arg = "Jones's  \"big\" hit; $(rm -rf x) `id` | & > *";
    plat::ClearStartedPrograms();
    int code = -1;
    ASSERT_TRUE(plat::StartProgram({t.path() + "/echo1", arg}, plat::RunMode::Foreground, &code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(t.Read("got.txt"), arg);
    ASSERT_EQ(plat::StartedPrograms().size(), 1u);  // recorded: no terminal in tests
    EXPECT_EQ(plat::StartedPrograms()[0], (std::vector<std::string>{t.path() + "/echo1", arg}));

    // A configured command with its own words gets the text as one more word.
    std::filesystem::remove(t.path() + "/got.txt");
    ASSERT_TRUE(plat::RunCommand("\"" + t.path() + "/echo1\"", "a b; c"));
    for (int i = 0; i < 200 && t.Read("got.txt") != "a b; c"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(t.Read("got.txt"), "a b; c");
    plat::ReapChildren();
}

TEST(StartProgram, FailuresAndExitCodes) {
    int code = 0;
    EXPECT_FALSE(plat::StartProgram({"no-such-program-here"}, plat::RunMode::Background));
    EXPECT_FALSE(plat::StartProgram({}, plat::RunMode::Foreground));
    EXPECT_FALSE(plat::RunCommand("   ", "file"));
    ASSERT_TRUE(plat::StartProgram({"/bin/sh", "-c", "exit 3"}, plat::RunMode::Foreground, &code));
    EXPECT_EQ(code, 3);
}

TEST(StartProgram, BackgroundChildrenAreReapedAndStoppable) {
    int pid = plat::StartBackground({"/bin/sh", "-c", "exit 0"});
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 200; ++i) {
        plat::ReapChildren();
        // Signal 0 delivers nothing and merely asks whether the pid exists. An exited child that
        // nobody has waited for still exists, so the loop ends early once ReapChildren has
        // collected it.
        if (kill(pid, 0) != 0) break;  // gone: reaped, not a zombie
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NE(kill(pid, 0), 0);

    int sleeper = plat::StartBackground({"sleep", "30"});
    ASSERT_GT(sleeper, 0);
    plat::StopBackground(sleeper);
    for (int i = 0; i < 200 && kill(sleeper, 0) == 0; ++i) {
        plat::ReapChildren();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NE(kill(sleeper, 0), 0);
}

TEST(Programs, LookupsOnPathAndInTheCurrentFolder) {
    EXPECT_EQ(plat::FindExecutable("sh").empty(), false);
    EXPECT_EQ(plat::FindExecutable("/bin/sh"), "/bin/sh");
    EXPECT_EQ(plat::FindExecutable("no-such-program-here"), "");
    EXPECT_TRUE(plat::IsTerminalProgram("/usr/bin/nano"));
    EXPECT_TRUE(plat::IsTerminalProgram("vi.exe"));
    EXPECT_FALSE(plat::IsTerminalProgram("xdg-open"));
    EXPECT_EQ(plat::DefaultOpener(), "xdg-open");

    TempDir t;
    EXPECT_EQ(plat::FindAnnouncer(), "");
    t.Write("prattlex.exe", "#!/bin/sh\n");
    EXPECT_EQ(plat::FindAnnouncer(), "");  // not executable
    chmod((t.path() + "/prattlex.exe").c_str(), 0755);
    EXPECT_EQ(plat::FindAnnouncer(), "./prattlex.exe");
    t.Write("NarroVox", "#!/bin/sh\n");
    chmod((t.path() + "/NarroVox").c_str(), 0755);
    EXPECT_EQ(plat::FindAnnouncer(), "./NarroVox");  // the first choice wins
}

TEST(Programs, DefaultEditorPrefersTheUsersChoice) {
    const char* oldVisual = std::getenv("VISUAL");
    // Copied because setenv may overwrite or release the storage getenv pointed to. Afterwards
    // oldVisual serves just as a flag for whether VISUAL was set at all.
    std::string saved = oldVisual ? oldVisual : "";
    setenv("VISUAL", "sh -x", 1);
    EXPECT_EQ(plat::DefaultEditor(), "sh -x");
    EXPECT_TRUE(plat::IsTerminalProgram("sh"));  // the user's editor draws in the terminal
    setenv("VISUAL", "no-such-editor-here", 1);
    EXPECT_NE(plat::DefaultEditor(), "no-such-editor-here");
    if (oldVisual)
        setenv("VISUAL", saved.c_str(), 1);
    else
        unsetenv("VISUAL");
}

TEST(Programs, PrintingWithoutLpSaysSo) {
    if (!plat::FindExecutable("lp").empty()) GTEST_SKIP() << "lp is installed here";
    std::string msg = plat::PrintFile("~LIST.TMP");
    EXPECT_NE(msg.find("lp"), std::string::npos) << msg;
}

}  // namespace
