/*
 * Draws the splash screen on a test console, then reads the character cells back and compares them
 * with expected places, texts and colours. Keys are queued before each call, because SplashScreen
 * waits for one and returns it as text. The banner rows come from TitleBannerRow, so the first
 * test checks where they stand and the last one which characters they are made of.
 */
#include "main/title_screen.h"

#include <gtest/gtest.h>

#include <set>

#include "main_fixture.h"
#include "shared/basic.h"

using namespace bb;
using bbtest::MainTest;

class TitleScreenTest : public MainTest {
protected:
    // The size is kept in two places, the console and ScreenLayout, and both must be set alike
    // before the screen is drawn.
    void UseConsole(int rows, int cols) {
        plat::Con().SetSize(rows, cols);
        ScreenLayout.ConsoleRows = rows;
        ScreenLayout.ConsoleCols = cols;
    }
    // Rows and columns count from 1 on the console; the string behind a row counts from 0.
    static std::string At(int row, int col, size_t n) { return plat::Con().RowBytes(row).substr(col - 1, n); }
};

TEST_F(TitleScreenTest, GeometryOnBothConsoleSizes) {
    struct {
        int rows, cols, top, left, bottom, right;
    } cases[] = {{25, 80, 2, 11, 23, 69}, {44, 102, 11, 22, 33, 80}};
    for (auto k : cases) {
        UseConsole(k.rows, k.cols);
        backend->PushKeys("q");
        EXPECT_EQ(SplashScreen(), "Q");

        EXPECT_EQ(plat::Con().Get(k.top, k.left).ch, 201) << k.rows;
        EXPECT_EQ(plat::Con().Get(k.top, k.right).ch, 187) << k.rows;
        EXPECT_EQ(plat::Con().Get(k.bottom, k.left).ch, 200) << k.rows;
        EXPECT_EQ(plat::Con().Get(k.bottom, k.right).ch, 188) << k.rows;
        EXPECT_EQ(plat::Con().Get(k.top, k.left).attr, ColorSet.NormalAttr);
        EXPECT_EQ(plat::Con().Get(k.top - 1, k.left).ch, ' ');
        EXPECT_EQ(plat::Con().Get(k.top, k.right + 1).ch, ' ');

        // The text starts two rows and two columns inside the frame's corner: row 4, column 13 on
        // the 25 x 80 console.
        const int r = k.top + 2, c = k.left + 2;
        EXPECT_EQ(At(r, c + 7, 39), TitleBannerRow(1));
        EXPECT_EQ(At(r + 2, c + 7, 39), TitleBannerRow(3));
        EXPECT_EQ(At(r + 4, c + 1, 52), TitleBannerRow(4));
        EXPECT_EQ(At(r + 7, c + 1, 52), TitleBannerRow(7));
        EXPECT_EQ(At(r + 8, c, 55), "    Assumes IBB's removed from pitchers .DAT line      ");
        EXPECT_EQ(At(r + 9, c + 20, 17), "S I M U L A T O R");
        EXPECT_EQ(At(r + 14, c + 18, 19), "*       KVR       *");
        EXPECT_EQ(At(r + 17, c + 27, 1), "*");
        EXPECT_EQ(At(r + 19, c + 14, 25), "Version 4.9.4  2026.10.11");
        EXPECT_EQ(plat::Con().Get(r + 9, c + 20).attr, ColorSet.DimAttr);
        EXPECT_EQ(plat::Con().Get(r, c + 7).attr, ColorSet.DimAttr);
        EXPECT_EQ(plat::Con().CursorRow(), 1);
        EXPECT_EQ(plat::Con().CursorCol(), 1);
        EXPECT_FALSE(plat::Con().CursorVisible());
    }
}

TEST_F(TitleScreenTest, TypeAheadIsDroppedAndTheKeyIsUpperCased) {
    UseConsole(25, 80);
    backend->PushTypedAhead("q");  // typed before the screen stood: flushed, the wait gets Esc
    EXPECT_EQ(SplashScreen(), "\x1b");
    backend->PushKeys("x");
    EXPECT_EQ(SplashScreen(), "X");
    backend->PushKeys("5");
    EXPECT_EQ(SplashScreen(), "5");
    backend->PushExtended(59);
    // An extended key comes back as a zero byte and its code, and 59 is ";". The length is given
    // because the string would otherwise end at the zero.
    EXPECT_EQ(SplashScreen(), std::string("\0;", 2));
}

TEST_F(TitleScreenTest, BannerUsesTheNamedCharacterSets) {
    const std::set<int> frame = {32, 185, 186, 187, 188, 200, 201, 202, 203, 204, 205, 206};
    const std::set<int> blocks = {32, 219, 220, 223};
    for (int row = 1; row <= 7; ++row) {
        const std::string s = TitleBannerRow(row);
        const std::set<int>& allowed = row <= 3 ? frame : blocks;
        // Rows may be shorter than the 39 and 52 columns they are drawn in, but not longer.
        const int lo = row <= 3 ? 37 : 49, hi = row <= 3 ? 39 : 52;
        EXPECT_GE(static_cast<int>(s.size()), lo) << row;
        EXPECT_LE(static_cast<int>(s.size()), hi) << row;
        // Read as unsigned, since codes above 127 could otherwise turn negative and match nothing
        // in the sets.
        for (unsigned char ch : s) EXPECT_TRUE(allowed.count(ch)) << "row " << row << " code " << int(ch);
    }
}
