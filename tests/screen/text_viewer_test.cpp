/*
 * Drives the text viewer from a script and checks what it drew. Each test writes files into the
 * temporary folder, queues keys or clicks on the snapshot backend, and then calls ViewTextFile,
 * which runs until the script is used up. The backend keeps one picture of the screen per wait, so
 * picture 0 is the opening screen and picture n normally shows the effect of the nth queued key.
 * Input must therefore be queued before the call. Pictures pile up over several calls within one
 * test.
 */
#include "screen/text_viewer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/process.h"
#include "screen/console_fixture.h"
#include "shared/constants.h"
#include "support/temp_dir.h"

namespace bbtest {
namespace {

using namespace bb;
namespace fs = std::filesystem;

// Several of these values are also letters: 80 is 'P', the print key. They must go in through Ext,
// which marks them as extended keys, and not through PushKeys.
constexpr uint8_t kScanUp = 72, kScanDown = 80, kScanLeft = 75, kScanRight = 77, kScanPgUp = 73, kScanPgDn = 81;

class TextViewerTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        snaps = &UseSnapshots();  // the script's end is answered with Esc, which closes the viewer
        // The list of started programs outlives a single test, and the print test expects exactly
        // one entry.
        plat::ClearStartedPrograms();
    }
    // Three digits keep every line eight characters wide up to 999, which the column positions in
    // the click test rely on.
    void WriteNumbered(const std::string& name, int n) const {
        std::string s;
        char buf[32];
        for (int i = 1; i <= n; ++i) {
            std::snprintf(buf, sizeof buf, "Line %03d\r\n", i);
            s += buf;
        }
        dir.Write(name, s);
    }
    // Row text of the screen shown at wait number `shot` (0 the first).
    std::string ShotRow(size_t shot, int row, int col = 1, int n = 80) const {
        // The at() call throws when the viewer waited fewer times than the test assumes, so a
        // wrong picture number fails the test instead of reading stray memory. With a starting
        // column other than 1, pass a width that stays within the 80 columns.
        std::string s;
        for (int c = col; c < col + n; ++c) s += static_cast<char>(ShotCell(snaps->shots.at(shot), row, c).ch);
        return s;
    }
    uint8_t ShotAttr(size_t shot, int row, int col = 1) const { return ShotCell(snaps->shots.at(shot), row, col).attr; }
    // The text may be at most 80 characters: the subtraction is unsigned, and a longer text would
    // ask for a huge run of blanks.
    static std::string Padded(const std::string& s) { return s + std::string(80 - s.size(), ' '); }
    void Ext(uint8_t scan, int times = 1) {
        for (int i = 0; i < times; ++i) snaps->PushExtended(scan);
    }

    // Not owned: the address of the backend that UseSnapshots returns, set anew in SetUp before
    // each test body.
    SnapshotBackend* snaps = nullptr;
    testsupport::TempDir dir;  // the current folder while the test runs
};

TEST_F(TextViewerTest, ThirtyLinesPageToTheEndAndThenBeep) {
    WriteNumbered("view.txt", 30);
    Ext(kScanPgDn, 2);
    ViewTextFile("view.txt");
    ASSERT_EQ(snaps->shots.size(), 3u);
    EXPECT_EQ(ShotRow(0, 1), Padded("Line 001"));
    EXPECT_EQ(ShotRow(0, 24), Padded("Line 024"));
    EXPECT_EQ(ShotAttr(0, 1), ColorSet.DimAttr);
    EXPECT_EQ(ShotRow(0, 25), Padded("[\xfe]:Close [\x1e \x1f]:PageUp/Dn  [\x11 \x10] [\x18 \x19] [T]op [B]ot [P]rint "
                                     "[S]aveAs \xc3view.txt"));
    EXPECT_EQ(ShotAttr(0, 25, 80), 112);

    EXPECT_EQ(ShotRow(1, 1), Padded("Line 025"));
    EXPECT_EQ(ShotRow(1, 6), Padded("Line 030"));
    EXPECT_EQ(ShotRow(1, 7), Padded("<End of File>"));
    EXPECT_EQ(ShotAttr(1, 7), ColorSet.NormalAttr);
    EXPECT_EQ(ShotRow(1, 8), Padded(""));
    EXPECT_EQ(ShotAttr(1, 8), ColorSet.DimAttr);
    EXPECT_EQ(snaps->beeps(), 1);  // the second Page Down
    EXPECT_EQ(ShotRow(2, 1), Padded("Line 025"));
    EXPECT_FALSE(plat::Con().CursorVisible());
}

TEST_F(TextViewerTest, ScrollKeysAndTheirLimits) {
    WriteNumbered("view.txt", 30);
    Ext(kScanUp);    // on line 1: beep
    Ext(kScanPgUp);  // beep
    snaps->PushKeys("b");
    Ext(kScanDown);
    Ext(kScanPgUp);
    Ext(kScanDown);
    snaps->PushKeys("T");
    ViewTextFile("view.txt");
    ASSERT_EQ(snaps->shots.size(), 8u);
    EXPECT_EQ(snaps->beeps(), 2);
    EXPECT_EQ(ShotRow(3, 1), Padded("Line 007"));  // B: line count - 25 + 2
    EXPECT_EQ(ShotRow(3, 24), Padded("Line 030"));
    EXPECT_EQ(ShotRow(4, 1), Padded("Line 008"));
    EXPECT_EQ(ShotRow(5, 1), Padded("Line 001"));  // Page Up stops at line 1
    EXPECT_EQ(ShotRow(6, 1), Padded("Line 002"));
    EXPECT_EQ(ShotRow(7, 1), Padded("Line 001"));
}

// Each sideways key moves ten columns. Twelve steps right lead from column 1 to 121, the
// thirteenth changes nothing and does not beep, and one step left gives 111. The substr offsets
// count from 0, so column 121 is offset 120. A line that begins with a form feed shows a marker in
// place of its text.
TEST_F(TextViewerTest, LongLinesScrollSidewaysAndSpecialLinesShowTheirWay) {
    std::string longLine;
    for (int i = 0; i < 35; ++i) longLine += "0123456789";  // 350 characters, cut to 210
    dir.Write("wide.txt", longLine + "\r\n\fpage two\r\n~Heading\r\nplain\r\n");
    Ext(kScanRight, 13);
    Ext(kScanLeft);
    ViewTextFile("wide.txt");
    ASSERT_EQ(snaps->shots.size(), 15u);
    EXPECT_EQ(ShotRow(1, 1, 1, 10), "0123456789");        // from column 11
    EXPECT_EQ(ShotRow(12, 1), longLine.substr(120, 80));  // from column 121: the last step
    EXPECT_EQ(ShotRow(13, 1), longLine.substr(120, 80));  // 131 would pass 210 - 80
    EXPECT_EQ(ShotRow(14, 1), longLine.substr(110, 80));
    EXPECT_EQ(ShotRow(0, 2), Padded("<New Page>"));
    EXPECT_EQ(ShotAttr(0, 2), ColorSet.NormalAttr);
    EXPECT_EQ(ShotRow(0, 3), Padded("~Heading"));
    EXPECT_EQ(ShotAttr(0, 3), ColorSet.InputAttr);
    EXPECT_EQ(ShotAttr(0, 4), ColorSet.DimAttr);
    EXPECT_EQ(snaps->beeps(), 0);
}

TEST_F(TextViewerTest, BlocksAreReadAgainWhereverTheyStart) {
    // Mixed line endings over several blocks of lines.
    std::string s;
    const char* endings[] = {"\r\n", "\n", "\r"};
    char buf[32];
    for (int i = 1; i <= 2000; ++i) {
        std::snprintf(buf, sizeof buf, "L%04d", i);
        s += buf;
        s += endings[i % 3];
    }
    dir.Write("big.txt", s);
    snaps->PushKeys("B");
    Ext(kScanUp, 350);  // to a screen that spans the second and third blocks
    Ext(kScanPgUp);
    snaps->PushKeys("t");
    ViewTextFile("big.txt");
    const size_t last = snaps->shots.size() - 1;
    // B, 350 steps up, one Page Up and T are 353 keys, and the opening screen is picture 0. The
    // top line goes 2000 - 25 + 2 = 1977, then 1977 - 350 = 1627, then 1627 - 24 = 1603, then 1.
    ASSERT_EQ(last, 353u);
    EXPECT_EQ(ShotRow(1, 1, 1, 5), "L1977");
    EXPECT_EQ(ShotRow(1, 24, 1, 5), "L2000");
    EXPECT_EQ(ShotRow(351, 1, 1, 5), "L1627");
    EXPECT_EQ(ShotRow(351, 4, 1, 5), "L1630");
    EXPECT_EQ(ShotRow(351, 5, 1, 5), "L1631");
    EXPECT_EQ(ShotRow(351, 24, 1, 5), "L1650");
    EXPECT_EQ(ShotRow(352, 1, 1, 5), "L1603");
    EXPECT_EQ(ShotRow(last, 1, 1, 5), "L0001");
    EXPECT_EQ(ShotRow(last, 24, 1, 5), "L0024");
}

TEST_F(TextViewerTest, FilesPastTheLimitAreShownUpToIt) {
    const int32_t limit = ViewerBlockLines * ViewerMaxBlocks;
    {
        // Binary mode keeps each line at two bytes on every platform. The enclosing block closes
        // the stream, so the whole file is on disk before the viewer opens it.
        std::ofstream out("huge.txt", std::ios::binary);
        const std::string line = "x\n";
        std::string chunk;
        for (int i = 0; i < 1000; ++i) chunk += line;
        for (int i = 0; i < limit / 1000; ++i) out << chunk;
        out << "last\n"
            << "beyond\n";
    }
    snaps->PushKeys("B");
    Ext(kScanDown, 2);
    ViewTextFile("huge.txt");
    ASSERT_EQ(snaps->shots.size(), 4u);
    // The last line within the limit is still an "x". The marker takes the next row, and "last"
    // and "beyond" do not appear there. The second step down moves the marker up to row 23 and is
    // still allowed, so nothing beeps.
    EXPECT_EQ(ShotRow(1, 24), Padded("x"));
    EXPECT_EQ(ShotRow(2, 24), Padded("<File Size Limit Exceeded>"));
    EXPECT_EQ(ShotRow(3, 23), Padded("<File Size Limit Exceeded>"));
    EXPECT_EQ(snaps->beeps(), 0);
}

TEST_F(TextViewerTest, MissingFileIsReportedAtTheCursor) {
    plat::Con().SetCursor(3, 5);
    ViewTextFile("nothere.txt");
    EXPECT_EQ(Bytes(3, 5, 47), "nothere.txt not found in the current directory.");
    // No picture means that the viewer returned without once waiting for a key.
    EXPECT_TRUE(snaps->shots.empty());
}

TEST_F(TextViewerTest, SaveAsCopiesAsksBeforeReplacingAndNeverCopiesOntoItself) {
    WriteNumbered("view.txt", 3);
    // The box opens with the current name filled in, and the first typed character replaces it, so
    // the copy is COPY.TXT and not a mixture of both names.
    snaps->PushKeys("sCOPY.TXT\r");
    ViewTextFile("view.txt");
    EXPECT_EQ(dir.Read("COPY.TXT"), dir.Read("view.txt"));
    EXPECT_EQ(ShotRow(1, 12, 22, 37),
              "\xda\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xb4Save As...\xc3"
              "\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xbf");
    EXPECT_EQ(ShotRow(1, 13, 24, 10), "view.txt  ");

    // An existing file is replaced only when the user says so.
    dir.Write("COPY.TXT", "mine");
    snaps->PushKeys("sCOPY.TXT\rn");
    ViewTextFile("view.txt");
    EXPECT_EQ(dir.Read("COPY.TXT"), "mine");
    snaps->PushKeys("sCOPY.TXT\ry");
    ViewTextFile("view.txt");
    EXPECT_EQ(dir.Read("COPY.TXT"), dir.Read("view.txt"));

    // The same name, or the same file spelt another way, copies nothing.
    const std::string before = dir.Read("view.txt");
    snaps->PushKeys("sVIEW.TXT\r");
    snaps->PushKeys("s./VIEW.TXT\r");
    // Esc here closes only the box. The viewer itself is closed by the Esc that follows the end of
    // the script.
    snaps->PushKeys("s\x1b");
    ViewTextFile("view.txt");
    EXPECT_EQ(dir.Read("view.txt"), before);
    // Two entries, view.txt and COPY.TXT: the upper-case spellings must not have created a third
    // file where the file system tells case apart.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST_F(TextViewerTest, KeyBarClicksAndHoldingAScrollGlyph) {
    WriteNumbered("view.txt", 100);
    // Column 14 is the second arrow glyph in the key bar, counting the "[" of the close button as
    // column 1. Held, it pages 1, 25, 49, 73, 97, and then the single beep ends the repeat.
    snaps->PushClick(25, 14);  // the Page Down glyph, held: repeats until the end
    ViewTextFile("view.txt");
    EXPECT_EQ(Bytes(1, 1, 8), "Line 097");
    EXPECT_EQ(Bytes(5, 1, 13), "<End of File>");
    EXPECT_EQ(snaps->beeps(), 1);
    EXPECT_EQ(plat::SleptMs() > 0, true);

    // A click on a line is no key; the down-arrow glyph steps one line and
    // stops repeating at the next event, here a click on the close glyph.
    snaps->PushClick(3, 6);  // the "0" of a line: not "B" or anything else
    snaps->PushClick(25, 37);
    snaps->PushClick(25, 2);
    const size_t before = snaps->shots.size();
    ViewTextFile("view.txt");
    // Three clicks cost only two waits, because the repeating arrow picks up the close click
    // itself.
    EXPECT_EQ(snaps->shots.size() - before, 2u);
    EXPECT_EQ(Bytes(1, 1, 8), "Line 002");
}

TEST_F(TextViewerTest, PrintHandsTheFileToTheWordProcessor) {
    WriteNumbered("Report.prn", 2);
    // The trailing blank must not reach the program name, which is expected as plain "true".
    ConfigSettings.WordPadPath = "true ";
    snaps->PushKeys("p");
    const int64_t before = plat::SleptMs();
    ViewTextFile("REPORT.PRN");
    ASSERT_EQ(plat::StartedPrograms().size(), 1u);
    // The file was asked for in capitals, but the program is handed the name as it is spelt on
    // disk.
    EXPECT_EQ(plat::StartedPrograms()[0], (std::vector<std::string>{"true", "Report.prn"}));
    EXPECT_EQ(plat::SleptMs() - before, 2000);
    EXPECT_EQ(ShotRow(1, 1), Padded("Line 001"));  // the file is open again afterwards
}

}  // namespace
}  // namespace bbtest
