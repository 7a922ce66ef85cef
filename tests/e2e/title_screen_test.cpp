// The real program in a terminal: the title screen where a person sees it on
// both console sizes, "q" ending the program, another key opening the main
// menu that Esc leaves, and the message and exit code of a start without
// the play-by-play catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "e2e/tmux_harness.h"

namespace {

using e2e::TmuxOptions;
using e2e::TmuxSession;

// The pane's rows as code points, so that columns count characters.
std::vector<std::u32string> PaneRows(const std::string& text) {
    // The list starts with one empty row, so text before the first newline has a row to go to. A
    // capture that ends in a newline leaves one extra empty row at the end.
    std::vector<std::u32string> rows(1);
    for (size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (b == '\n') {
            rows.emplace_back();
            ++i;
            continue;
        }
        // The lead byte gives the length of the sequence and the first bits of the code point. For
        // ╔ (E2 95 94) the length is 3 and the start value 2; the next two bytes make it 0x95 and
        // then 0x2554.
        size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        // The second bound stops a sequence cut off at the end of the text from being read past
        // it.
        for (size_t k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        rows.back() += cp;
        i += len;
    }
    return rows;
}

// Text at a 1-based row and column of the pane.
std::u32string At(const std::vector<std::u32string>& rows, int row, int col, size_t n) {
    // A place outside the capture gives an empty string, so a check there fails with a readable
    // difference instead of reading out of range. The column has to be 1 or more, and a row that
    // ends early gives fewer than n characters.
    if (row < 1 || static_cast<size_t>(row) > rows.size()) return U"";
    const std::u32string& r = rows[static_cast<size_t>(row - 1)];
    if (static_cast<size_t>(col) > r.size()) return U"";
    return r.substr(static_cast<size_t>(col - 1), n);
}

// Each byte becomes one code point, which is right for ASCII only; box characters need U""
// literals.
std::u32string U(const std::string& ascii) { return std::u32string(ascii.begin(), ascii.end()); }

class TitleScreenE2E : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
        char tmpl[] = "/tmp/bbtitle-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // Each test works on its own copy of the data folder, so a test can delete a file there
        // without touching the source tree.
        std::filesystem::copy(std::string(BASEBALL_SOURCE_DIR) + "/data", dir_,
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        if (dir_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TmuxOptions Options(int rows, int cols) {
        TmuxOptions o;
        o.rows = rows;
        o.cols = cols;
        o.dir = dir_;
        return o;
    }
    std::string dir_;
};

TEST_F(TitleScreenE2E, TitleScreenOnBothSizesAndQEnds) {
    struct {
        // The expected corners are 1-based. The frame is 59 columns wide on both sizes (69 - 11 +
        // 1 and 80 - 22 + 1).
        int rows, cols, top, left, bottom, right;
    } cases[] = {{25, 80, 2, 11, 23, 69}, {44, 102, 11, 22, 33, 80}};
    for (auto k : cases) {
        SCOPED_TRACE(std::to_string(k.cols) + "x" + std::to_string(k.rows));
        TmuxSession s;
        ASSERT_TRUE(s.Start({BASEBALL_BINARY}, Options(k.rows, k.cols)));
        ASSERT_TRUE(s.WaitForText("Version 4.9.4  2026.10.11")) << s.Capture();
        const std::string screen = s.Capture();
        const auto rows = PaneRows(screen);
        EXPECT_EQ(At(rows, k.top, k.left, 1), U"╔") << screen;
        EXPECT_EQ(At(rows, k.top, k.right, 1), U"╗") << screen;
        EXPECT_EQ(At(rows, k.bottom, k.left, 1), U"╚") << screen;
        EXPECT_EQ(At(rows, k.bottom, k.right, 1), U"╝") << screen;
        // Offsets inside the frame count from here. On 25x80 r is 4 and c is 13, so the version is
        // expected at row 23, column 27, level with the bottom corners; on 44x102 it is row 32,
        // one above them.
        const int r = k.top + 2, c = k.left + 2;
        EXPECT_EQ(At(rows, r + 9, c + 20, 17), U("S I M U L A T O R")) << screen;
        EXPECT_EQ(At(rows, r + 19, c + 14, 25), U("Version 4.9.4  2026.10.11")) << screen;
        EXPECT_EQ(At(rows, r + 8, c + 4, 45), U("Assumes IBB's removed from pitchers .DAT line")) << screen;
        EXPECT_EQ(At(rows, r + 14, c + 26, 3), U("KVR")) << screen;
        EXPECT_EQ(At(rows, r + 4, c + 1, 2), U"██") << screen;
        EXPECT_EQ(At(rows, r, c + 7, 1), U"║") << screen;

        ASSERT_TRUE(s.SendText("q"));
        int code = -1;
        ASSERT_TRUE(s.WaitForExit(code)) << s.Capture();
        EXPECT_EQ(code, 0);
    }
}

TEST_F(TitleScreenE2E, AKeyOpensTheMenuAndEscEndsWithTheTerminalRestored) {
    for (auto [rows, cols] : {std::pair{25, 80}, std::pair{44, 102}}) {
        SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows));
        TmuxSession s;
        ASSERT_TRUE(s.Start({BASEBALL_BINARY}, Options(rows, cols)));
        ASSERT_TRUE(s.WaitForText("Version 4.9.4  2026.10.11")) << s.Capture();
        ASSERT_TRUE(s.SendKeys({"Enter"}));
        ASSERT_TRUE(s.WaitForText("KVR Main Menu")) << s.Capture();
        EXPECT_NE(s.Capture().find("Edit BASEBALL.CFG"), std::string::npos);
        ASSERT_TRUE(s.SendKeys({"Escape"}));
        int code = -1;
        ASSERT_TRUE(s.WaitForExit(code)) << s.Capture();
        EXPECT_EQ(code, 0);
        // The pane outlives the program, so its screen mode can still be asked for after the exit.
        EXPECT_EQ(s.Format("#{alternate_on}"), "0");
    }
}

TEST_F(TitleScreenE2E, MissingCatalogueShowsTheMessageAndEndsWithCodeOne) {
    // The file has to go before Start, so that the program never finds it.
    std::filesystem::remove(dir_ + "/BASEBALL.MSG");
    TmuxSession s;
    ASSERT_TRUE(s.Start({BASEBALL_BINARY}, Options(25, 80)));
    ASSERT_TRUE(s.WaitForText("The BASEBALL.MSG file was not found in the home directory.")) << s.Capture();
    EXPECT_EQ(s.Capture().find("STADIUM.TXT"), std::string::npos);
    ASSERT_TRUE(s.SendKeys({"Enter"}));
    int code = -1;
    ASSERT_TRUE(s.WaitForExit(code)) << s.Capture();
    EXPECT_EQ(code, 1) << s.Capture();
}

}  // namespace
