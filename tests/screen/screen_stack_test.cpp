/*
 * Checks the two ways of putting back what a window covered. PushScreen and PopScreen keep whole
 * screens on a stack, last in first out, together with the cursor's place, size and visibility.
 * SaveScreenRect and RestoreScreenRect copy one rectangle to and from a string of the caller's,
 * two bytes per cell. The tests draw, save, overwrite and restore, then read the console cell by
 * cell.
 */
#include "screen/screen_stack.h"

#include "screen/console_fixture.h"
#include "screen/console_output.h"

namespace bbtest {
namespace {

using namespace bb;

class ScreenStackTest : public ConsoleTest {};

TEST_F(ScreenStackTest, PushDrawPopRestoresScreenAndCursor) {
    auto& con = plat::Con();
    PrintAt(2, 3, "under", 31);
    // Each cursor setting differs from the one made after the push, so a pop that forgot one of
    // them would show.
    con.SetCursor(7, 12);
    con.SetCursorSize(50);
    con.SetCursorVisible(false);
    const auto before = con.Capture();

    PushScreen();
    EXPECT_EQ(ScreenStackDepth(), 1);
    EXPECT_FALSE(con.CursorVisible());  // the push leaves the cursor as it is
    con.Clear(79);
    PrintAt(2, 3, "window", 112);
    con.SetCursor(20, 40);
    con.SetCursorSize(100);
    con.SetCursorVisible(true);

    PopScreen();
    EXPECT_EQ(ScreenStackDepth(), 0);
    EXPECT_EQ(con.Capture(), before);
    EXPECT_EQ(con.CursorRow(), 7);
    EXPECT_EQ(con.CursorCol(), 12);
    EXPECT_EQ(con.CursorSize(), 50);
    EXPECT_FALSE(con.CursorVisible());
}

// Windows nested more than five deep still get their own screens back.
TEST_F(ScreenStackTest, DeepNestingRestoresEveryLevelInOrder) {
    constexpr int kLevels = 7;
    for (int i = 1; i <= kLevels; ++i) {
        // The digit is printed before the push, so the screen saved at level i shows i and the
        // pops must bring back 7 down to 1.
        PrintAt(1, 1, std::string(1, static_cast<char>('0' + i)), 31);
        PushScreen();
        EXPECT_EQ(ScreenStackDepth(), i);
    }
    PrintAt(1, 1, "X", 31);
    for (int i = kLevels; i >= 1; --i) {
        PopScreen();
        EXPECT_EQ(Ch(1, 1), '0' + i) << "pop " << (kLevels - i + 1);
        EXPECT_EQ(ScreenStackDepth(), i - 1);
    }
    PrintAt(1, 1, "Z", 31);
    PopScreen();  // empty: nothing happens
    EXPECT_EQ(Ch(1, 1), 'Z');
    EXPECT_EQ(ScreenStackDepth(), 0);
}

TEST_F(ScreenStackTest, SavedRectangleHoldsCharacterAndAttributePerCell) {
    // Every cell gets its own letter and attribute, so swapped cells would be noticed. Row 3,
    // column 10 gets 'a' and 48 + 1 = 49, hex 31.
    for (int r = 3; r <= 5; ++r)
        for (int c = 10; c <= 13; ++c)
            plat::Con().Put(
                r, c,
                plat::Cell{static_cast<uint8_t>('a' + (r - 3) * 4 + (c - 10)), static_cast<uint8_t>(16 * r + c - 9)});
    std::string cells;
    SaveScreenRect(cells, 3, 10, 5, 13);
    ASSERT_EQ(cells.size(), 24u);
    // The literal is split because "\x31b" would be read as one longer hex number.
    EXPECT_EQ(cells.substr(0, 4), std::string("a\x31"
                                              "b\x32"));
    EXPECT_EQ(static_cast<uint8_t>(cells[23]), 16 * 5 + 4);
    const auto before = plat::Con().Capture();

    plat::Con().Clear(0);
    RestoreScreenRect(cells, 3, 10, 5, 13);
    EXPECT_FALSE(ScreenBatchOpen());
    for (int r = 3; r <= 5; ++r)
        for (int c = 10; c <= 13; ++c) EXPECT_EQ(plat::Con().Get(r, c), before[(r - 1) * 80 + (c - 1)]);
    // Cells just outside the rectangle keep the cleared value.
    EXPECT_EQ(plat::Con().Get(3, 9), (plat::Cell{' ', 0}));
    EXPECT_EQ(plat::Con().Get(6, 10), (plat::Cell{' ', 0}));
}

TEST_F(ScreenStackTest, SavedRectangleOnALargeConsole) {
    SetConsole(44, 102);
    PrintAt(30, 99, "EDGE", 30);
    std::string cells;
    // Three rows of five cells at two bytes each make 30; columns beyond 80 have to count as well.
    SaveScreenRect(cells, 29, 98, 31, 102);
    ASSERT_EQ(cells.size(), 30u);
    plat::Con().Clear(7);
    RestoreScreenRect(cells, 29, 98, 31, 102);
    EXPECT_EQ(Bytes(30, 99, 4), "EDGE");
    EXPECT_EQ(At(30, 102), 30);
}

TEST_F(ScreenStackTest, EmptyOrShortRectanglesAreHarmless) {
    std::string cells = "junk";
    SaveScreenRect(cells, 5, 10, 4, 9);  // both bounds reversed
    EXPECT_TRUE(cells.empty());
    PrintAt(1, 1, "keep", 31);
    RestoreScreenRect("a", 1, 1, 2, 2);      // too short for one cell
    // The rectangle has nine cells but the string fills one, so just the k of "keep" changes and
    // the next cell keeps attribute 31.
    RestoreScreenRect("b\x4f", 1, 1, 3, 3);  // one cell's worth
    EXPECT_EQ(Bytes(1, 1, 4), "beep");
    EXPECT_EQ(At(1, 1), 0x4f);
    EXPECT_EQ(At(1, 2), 31);
}

}  // namespace
}  // namespace bbtest
