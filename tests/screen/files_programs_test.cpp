/*
 * Runs the helpers that look up, measure, delete and list data files, print lists and start
 * programs against real files in a temporary current folder. The base fixture empties shared
 * records before each test and installs a backend that feeds queued keys and counts waits, so a
 * key has to be pushed before the call that waits for it. A second fixture adds the teams, score
 * and list from which printed pages are built. Programs really are started, and the platform
 * layer's list of them shows which words they were given.
 */
#include "screen/files_programs.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <thread>

#include "platform/files.h"
#include "platform/process.h"
#include "screen/console_fixture.h"
#include "screen/formatting.h"
#include "screen/typed_input.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/roster.h"
#include "shared/schedule_run.h"
#include "support/temp_dir.h"

namespace bbtest {
namespace {

using namespace bb;
namespace fs = std::filesystem;

class FilesProgramsTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        typed = &UseTypedOnWait();
        ScheduleRun = {};
        TeamInfo.TeamName.Clear();
        LineScore = {};
        // The list of started programs grows from call to call, so tests that count its entries
        // need it empty at the start.
        plat::ClearStartedPrograms();
    }
    testsupport::TempDir dir;  // the current folder while the test runs
    // Not owned: it points at the backend that UseTypedOnWait returns by reference, and is null
    // until SetUp has run.
    TypedOnWaitBackend* typed = nullptr;
};

// The key is compared with length columns from the 1-based column start: in "CHC  Wrigley" columns
// 6 to 12 hold the seven letters of "Wrigley". A hit returns the whole line; "1" means the file
// has no matching line, "0" that there is no such file.
TEST_F(FilesProgramsTest, FindKeyedLine) {
    // The line ends are mixed on purpose: CR LF, a bare LF, and a last line closed by CR alone.
    // None of them may show up in a result.
    dir.Write("parks.txt", "* NYY comment line\r\nBOS Fenway   \r\nnyy Stadium\nCHC  Wrigley\r");
    struct Case {
        const char* file;
        const char* key;
        int32_t start, length;
        const char* result;
    };
    const Case cases[] = {
        {"parks.txt", "nyy", 1, 3, "NYY STADIUM"},  // upper-cased, found after the comment
        {"PARKS.TXT", "bos ", 1, 4, "BOS FENWAY"},  // the name is found in any case; key and line trimmed
        {"parks.txt", "WRIGLEY", 6, 7, "CHC  WRIGLEY"},
        {"parks.txt", "COMMENT", 7, 7, "1"},  // only a "*" line matches: none
        {"parks.txt", "XYZ", 1, 3, "1"},
        {"missing.txt", "NYY", 1, 3, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(FindKeyedLine(c.file, c.key, c.start, c.length), c.result);
    }
}

// A length is good when it is a whole number of records: 324 = 2 x 162 passes, 325 leaves one byte
// over and fails. A missing file passes too.
TEST_F(FilesProgramsTest, CheckRecordLengthNeverCreatesTheFile) {
    dir.Write("two.stb", std::string(324, 'x'));
    dir.Write("odd.stb", std::string(325, 'x'));
    // Each expected answer is the opposite of what ok held before the call, so a call that left ok
    // alone would be noticed.
    bool ok = false;
    CheckRecordLength("two.stb", 162, ok);
    EXPECT_TRUE(ok);
    CheckRecordLength("ODD.STB", 162, ok);
    EXPECT_FALSE(ok);
    CheckRecordLength("none.stb", 162, ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(fs::exists("none.stb"));
}

TEST_F(FilesProgramsTest, DeleteDataFileStaysInTheWriteFolder) {
    fs::create_directories("out");
    ConfigSettings.WritePath = "out\\";
    dir.Write("out/gone.sts", "x");
    dir.Write("keep.sts", "x");
    // An ordinary file with the device's name, so its survival shows that the name is refused, not
    // that there was nothing to delete.
    dir.Write("out/LPT1", "x");
    DeleteDataFile("GONE.STS");
    EXPECT_FALSE(fs::exists("out/gone.sts"));
    // Covers parent folders with either slash, a subfolder, a device, a drive prefix and an empty
    // name. The two files left in place are the witnesses: "..\keep.sts", for example, would lead
    // from out to keep.sts.
    for (const char* bad : {"..\\keep.sts", "../keep.sts", "..", "sub\\x", "LPT1", "C:keep.sts", ""}) {
        SCOPED_TRACE(bad);
        DeleteDataFile(bad);
    }
    EXPECT_TRUE(fs::exists("keep.sts"));
    EXPECT_TRUE(fs::exists("out/LPT1"));
}

// Matches come back in capitals and in name order, although b.dat is written before A.DAT. The
// folder dir.dat fits the mask but is not listed, and old.dat.bak does not fit because its last
// extension differs.
TEST_F(FilesProgramsTest, ListFilesMatchesWildcardsAndStopsAtTheLimit) {
    for (const char* n : {"b.dat", "A.DAT", "c.Dat", "readme", "notes.txt", "old.dat.bak"}) dir.Write(n, "x");
    fs::create_directories("dir.dat");

    ListLines lines(10);
    // count goes in as well as out: new names are stored after the first count entries, so it has
    // to be 0 for a fresh list.
    int32_t count = 0;
    ListFiles("*.dat", lines, 10, count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(lines[1], "A.DAT");
    EXPECT_EQ(lines[2], "B.DAT");
    EXPECT_EQ(lines[3], "C.DAT");

    ListFiles("*. ", lines, 10, count);  // names without an extension, after those already there
    ASSERT_EQ(count, 4);
    EXPECT_EQ(lines[4], "README");

    // Three matches, room for two: one message, count ends at max + 1.
    ListLines two(3);
    // Slot 3 exists but lies beyond the limit of 2, so a write past the limit would show here
    // without leaving the array.
    two[3] = "untouched";
    count = 0;
    typed->PushKeys(" ");
    ListFiles("?.DAT", two, 2, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(two[1], "A.DAT");
    EXPECT_EQ(two[2], "B.DAT");
    EXPECT_EQ(two[3], "untouched");
    EXPECT_EQ(typed->waits, 1);
}

class PrintListTest : public FilesProgramsTest {
protected:
    void SetUp() override {
        FilesProgramsTest::SetUp();
        TeamInfo.TeamName[1] = "77 Yankees";
        TeamInfo.TeamName[2] = "78 Red Sox";
        LineScore.TeamRuns[1] = 5;
        LineScore.TeamHits[1] = 9;
        LineScore.TeamErrors[1] = 1;
        LineScore.TeamRuns[2] = 3;
        LineScore.TeamHits[2] = 12;
        // With no inning begun the line score has blanks where the innings go, which is what
        // Header expects between name and totals.
        GameState.Inning = 0;
        ConfigSettings.ScheduledInnings = 9;
        ScheduleRun.GamesPlayed = 6;
        // Covers the line rules: a leading "~" is dropped, "~" alone gives an empty line, trailing
        // blanks go and leading ones stay.
        list = {"~Batting", "Smith     .300   ", "~", "  Jones  "};
    }
    // The file as written, with the date and time of each header checked for
    // their form and put back as "<date time>".
    std::string Normalised(const std::string& name) const {
        const std::string s = dir.Read(name);
        // The stamp has to begin a line, and $1 puts the line break before it back. Each match is
        // replaced, so a file with two appended headers compares as well.
        const std::regex stamp(R"((^|\r\n)\d\d-\d\d-\d{4} \d\d:\d\d:\d\d  #)");
        EXPECT_TRUE(std::regex_search(s, stamp)) << s;
        return std::regex_replace(s, stamp, "$1<date time>  #");
    }
    // The game number is GamesPlayed + 1, here 6 + 1 = 7. The caller passes the rest of that line,
    // since a schedule date changes the dashes too.
    static std::string Header(const std::string& dashesAndDate) {
        return " \r\n<date time>  # 7" + dashesAndDate + "\r\n \r\n" + std::string(27, ' ') + "R  H  E\r\n" +
               "77 Yankees" + std::string(17, ' ') + "5  9  1\r\n" + "78 Red Sox" + std::string(17, ' ') +
               "3 12  0\r\n \r\n";
    }
    ListLines list;
};

TEST_F(PrintListTest, WritesTheHeaderLineScoreAndListByteForByte) {
    ASSERT_EQ(LineScoreText(1).size(), 34u);  // "R" then stands at column 28
    PrintList(list, 4, "box.txt", false);
    const std::string header = Header(std::string(35, '-') + " ");
    const std::string expected = header + "Batting\r\nSmith     .300\r\n\r\n  Jones\r\n";
    EXPECT_EQ(Normalised("box.txt"), expected);

    // Appending adds a second copy; replacing starts again; a schedule date goes in the header.
    PrintList(list, 1, "box.txt", true);
    EXPECT_EQ(Normalised("box.txt"), expected + header + "Batting\r\n");
    ScheduleRun.SchedDate = "04/15/77";
    PrintList(list, 1, "BOX.TXT", false);
    EXPECT_EQ(Normalised("box.txt"), Header(std::string(25, '-') + " 04/15/77") + "Batting\r\n");

    PrintList(list, 4, "", false);  // an empty target does nothing
    // A single folder entry shows that "BOX.TXT" reused box.txt and that the empty target made no
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(PrintListTest, PrinterTargetsGoThroughTheWorkFile) {
    // Copied into a string before setenv, which may invalidate the pointer that getenv returned.
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", dir.path().c_str(), 1);  // no lp here: the user is told
    typed->PushKeys(" ");
    PrintList(list, 4, "lpt1", false);
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(typed->waits, 1);
    EXPECT_FALSE(fs::exists("lpt1"));
    // The text meant for the printer is still in the work file after the failed print. Only the
    // list part is searched for, since the header holds the current time.
    const std::string work = dir.Read("~LIST.TMP");
    EXPECT_NE(work.find("\r\nBatting\r\nSmith     .300\r\n\r\n  Jones\r\n"), std::string::npos) << work;
}

TEST_F(FilesProgramsTest, RunProgramPassesTheArgumentAsOneWord) {
    const std::string out = dir.File("args.txt");
    const std::string marker = dir.File("pwned");
    // The program is a configured command with a quoted word; the argument is
    // a text full of blanks and shell characters.
    const std::string program = "sh -c 'printf \"%s|%s\" \"$#\" \"$1\" > \"$0\"' " + out;
    // Either touch would create the marker if a shell read this text as commands.
    const std::string argument = "a b; touch " + marker + " && $(touch " + marker + ") `x` \"q\" 'r' * | >";
    ASSERT_NE(RunProgram(program, argument, 1), 0);
    std::string got;
    // The program may still be running when RunProgram returns, so the file is polled for up to
    // 500 x 10 ms = 5 s.
    for (int i = 0; i < 500 && got.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        got = dir.Read("args.txt");
    }
    EXPECT_EQ(got, "1|" + argument);
    EXPECT_FALSE(fs::exists(marker));

    // 0 means that nothing was started, whether the command is empty or cannot be found.
    EXPECT_EQ(RunProgram("", "file.txt", 1), 0);
    EXPECT_EQ(RunProgram("no-such-program-here ", "file.txt", 1), 0);
    EXPECT_NE(RunProgramAndWait("true ", "x y"), 0);
    // back() on an empty vector is undefined, so the test has to stop here if nothing was
    // recorded.
    ASSERT_FALSE(plat::StartedPrograms().empty());
    EXPECT_EQ(plat::StartedPrograms().back(), (std::vector<std::string>{"true", "x y"}));
}

TEST_F(FilesProgramsTest, OpenDocumentationFindsTheFileInAnyCase) {
    ConfigSettings.WordPadPath = "true ";
    dir.Write("baseball.doc", "x");
    OpenDocumentation();
    ASSERT_EQ(plat::StartedPrograms().size(), 1u);
    EXPECT_EQ(plat::StartedPrograms()[0], (std::vector<std::string>{"true", "baseball.doc"}));

    dir.Write("Baseball.Rtf", "x");
    // Both documents exist now and the .Rtf one is chosen. The program is given the name as it is
    // spelled on disk.
    OpenDocumentation();
    EXPECT_EQ(plat::StartedPrograms().back(), (std::vector<std::string>{"true", "Baseball.Rtf"}));

    fs::remove("baseball.doc");
    fs::remove("Baseball.Rtf");
    // SleptMs is a running total, so only the difference belongs to this call.
    const int64_t before = plat::SleptMs();
    OpenDocumentation();
    EXPECT_EQ(plat::SleptMs() - before, 4000);  // the notice for 2 s, then 2 s more
    EXPECT_EQ(plat::StartedPrograms().size(), 2u);
}

}  // namespace
}  // namespace bbtest
