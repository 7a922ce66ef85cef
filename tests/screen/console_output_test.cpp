/*
 * Checks the two routes PrintAt can take and the state around them. On a 25 x 80 console without a
 * graphics window it writes the cells directly, runs on into the next row, stops at the last cell
 * and leaves cursor and colour alone. On the larger console, or with GraphicsWindow set, it moves
 * the cursor, sets the colour and prints a text only if it fits on the row. While a batch is open,
 * prints go to a held image that EndScreenBatch puts on the console.
 */
#include "screen/console_output.h"

#include "screen/console_fixture.h"

namespace bbtest {
namespace {

using namespace bb;

class ConsoleOutputTest : public ConsoleTest {};

TEST_F(ConsoleOutputTest, ColorAttrAndAttributesReachTheCells) {
    EXPECT_EQ(ColorAttr(14, 1), 30);
    EXPECT_EQ(ColorAttr(0, 0), 0);
    EXPECT_EQ(ColorAttr(15, 15), 255);
    PrintAt(3, 4, "Hi", 30);
    PrintAt(4, 4, "Lo", 8);
    EXPECT_EQ(Bytes(3, 4, 2), "Hi");
    EXPECT_EQ(At(3, 4), 30);
    EXPECT_EQ(At(3, 5), 30);
    EXPECT_EQ(At(4, 5), 8);
}

TEST_F(ConsoleOutputTest, DirectPathStopsAtTheLastCellAndLeavesCursorAndColour) {
    plat::Con().SetCursor(7, 9);
    plat::Con().SetTextAttr(5);
    PrintAt(25, 75, "ABCDEFGHIJ", 30);
    EXPECT_EQ(Bytes(25, 75, 6), "ABCDEF");
    EXPECT_EQ(Bytes(1, 1, 4), "    ");  // nothing wrapped round to the top
    EXPECT_EQ(plat::Con().CursorRow(), 7);
    EXPECT_EQ(plat::Con().CursorCol(), 9);
    EXPECT_EQ(plat::Con().TextAttr(), 5);
}

TEST_F(ConsoleOutputTest, DirectPathContinuesOnTheNextRow) {
    PrintAt(3, 78, "12345", 31);
    EXPECT_EQ(Bytes(3, 78, 3), "123");
    EXPECT_EQ(Bytes(4, 1, 2), "45");
    EXPECT_EQ(At(4, 2), 31);
    PrintAt(5, 5, "", 31);
    EXPECT_EQ(At(5, 5), 7);
}

TEST_F(ConsoleOutputTest, ConsolePathSkipsATextThatDoesNotFit) {
    SetConsole(44, 102);
    // Columns 100 to 102 are three cells: the four letters are dropped whole, while XYZ below just
    // fits.
    PrintAt(10, 100, "WXYZ", 30);
    EXPECT_EQ(Bytes(10, 100, 3), "   ");
    EXPECT_EQ(Bytes(11, 1, 1), " ");
    // Cursor and colour are set all the same.
    EXPECT_EQ(plat::Con().CursorRow(), 10);
    EXPECT_EQ(plat::Con().CursorCol(), 100);
    EXPECT_EQ(plat::Con().TextAttr(), 30);

    PrintAt(10, 100, "XYZ", 79);
    EXPECT_EQ(Bytes(10, 100, 3), "XYZ");
    EXPECT_EQ(At(10, 102), 79);
    EXPECT_EQ(plat::Con().TextAttr(), 79);

    PrintAt(12, 5, "abc", 31);
    EXPECT_EQ(plat::Con().CursorRow(), 12);
    EXPECT_EQ(plat::Con().CursorCol(), 8);  // behind the text
}

TEST_F(ConsoleOutputTest, GraphicsWindowTakesTheConsolePathOn25x80) {
    ScreenLayout.GraphicsWindow = true;
    PrintAt(25, 75, "ABCDEFGHIJ", 30);
    EXPECT_EQ(Bytes(25, 75, 6), "      ");
    PrintAt(25, 75, "ABCDEF", 30);
    EXPECT_EQ(Bytes(25, 75, 6), "ABCDEF");
}

TEST_F(ConsoleOutputTest, ConsolePathOutsideTheConsolePrintsNothing) {
    SetConsole(44, 102);
    plat::Con().SetCursor(3, 3);
    // Rows 50 and 0 lie outside the 44 rows. Unlike a text that is too long, such a position does
    // not even move the cursor.
    PrintAt(50, 1, "X", 30);
    PrintAt(0, 1, "X", 30);
    EXPECT_EQ(plat::Con().CursorRow(), 3);
    EXPECT_EQ(Bytes(44, 1, 1), " ");
    EXPECT_EQ(Bytes(1, 1, 1), " ");
}

TEST_F(ConsoleOutputTest, BatchShowsPrintsOnlyWhenItEnds) {
    BeginScreenBatch();
    EXPECT_TRUE(ScreenBatchOpen());
    PrintAt(2, 2, "one", 31);
    // Taking a new image here would lose "one", which the console does not show yet. Begins do not
    // nest: the single end below closes the batch.
    BeginScreenBatch();  // keeps the image already held
    PrintAt(3, 2, "two", 31);
    // Reading during a batch gives what the console shows.
    EXPECT_EQ(ScreenChar(2, 2), ' ');
    EXPECT_EQ(Bytes(3, 2, 3), "   ");
    EndScreenBatch();
    EXPECT_FALSE(ScreenBatchOpen());
    EXPECT_EQ(Bytes(2, 2, 3), "one");
    EXPECT_EQ(Bytes(3, 2, 3), "two");
    EXPECT_EQ(ScreenAttr(3, 4), 31);

    // A second end does nothing: prints made since reach the console directly and stay.
    PrintAt(4, 2, "three", 31);
    EndScreenBatch();
    EXPECT_EQ(Bytes(4, 2, 5), "three");
}

TEST_F(ConsoleOutputTest, OrdinaryOutputDuringABatchDisappears) {
    BeginScreenBatch();
    PrintAt(2, 2, "kept", 31);
    plat::Con().SetCursor(5, 5);
    plat::Con().Write("lost");
    EXPECT_EQ(Bytes(5, 5, 4), "lost");
    // The image was taken when the batch began and is written back whole, so it covers what went
    // straight to the console in between.
    EndScreenBatch();
    EXPECT_EQ(Bytes(5, 5, 4), "    ");
    EXPECT_EQ(Bytes(2, 2, 4), "kept");
}

TEST_F(ConsoleOutputTest, BatchStopsAtTheLastCell) {
    BeginScreenBatch();
    PrintAt(25, 78, "ABCDE", 30);
    EndScreenBatch();
    EXPECT_EQ(Bytes(25, 78, 3), "ABC");
    EXPECT_EQ(Bytes(1, 1, 2), "  ");
}

TEST_F(ConsoleOutputTest, CaptureAndWriteImage) {
    PrintAt(1, 1, "before", 31);
    ConsoleImage img = CaptureConsole();
    ASSERT_EQ(img.size(), 25u * 80u);
    PrintAt(1, 1, "after!", 79);
    WriteConsoleImage(img);
    EXPECT_EQ(Bytes(1, 1, 6), "before");
    EXPECT_EQ(At(1, 1), 31);
}

TEST_F(ConsoleOutputTest, CursorStateRoundTrip) {
    auto& con = plat::Con();
    con.SetCursor(4, 17);
    con.SetCursorSize(100);
    con.SetCursorVisible(true);
    CursorState s;
    SaveCursorState(s, 0);
    EXPECT_TRUE(con.CursorVisible());
    // 1 also hides the cursor, and the record must hold the state from before that, or the restore
    // would leave the cursor hidden.
    SaveCursorState(s, 1);
    EXPECT_FALSE(con.CursorVisible());
    EXPECT_TRUE(s.Visible);
    con.SetCursor(20, 2);
    con.SetCursorSize(50);
    RestoreCursorState(s);
    EXPECT_EQ(con.CursorRow(), 4);
    EXPECT_EQ(con.CursorCol(), 17);
    EXPECT_EQ(con.CursorSize(), 100);
    EXPECT_TRUE(con.CursorVisible());
}

TEST_F(ConsoleOutputTest, ButtonShadowIsBlackOnWhatLiesBelow) {
    // Only this cell has background 3, and both parts of the shadow end up as 3 * 16 = 48, black
    // on that background. The colour thus comes from the cell under the label's first column, not
    // from the cells the shadow covers.
    plat::Con().Put(6, 10, plat::Cell{'.', 0x3F});
    PrintButton(5, 10, 79, "OK", 1);
    EXPECT_EQ(Bytes(5, 10, 2), "OK");
    EXPECT_EQ(Ch(6, 11), 223);
    EXPECT_EQ(Ch(6, 12), 223);
    EXPECT_EQ(Ch(5, 12), 220);
    EXPECT_EQ(At(6, 11), 48);
    EXPECT_EQ(At(5, 12), 48);
    EXPECT_EQ(Ch(6, 10), '.');  // the cell under the label's first column is left

    PrintButton(10, 10, 79, "OK", 0);
    EXPECT_EQ(Ch(11, 11), ' ');
    EXPECT_EQ(Ch(10, 12), ' ');
}

TEST_F(ConsoleOutputTest, HighlightCellsRecoloursOnlyWhenTheCountFits) {
    PrintAt(3, 71, "0123456789", 7);
    // The count fits while column + count is at most 81: 71 + 10 = 81 passes, and 71 + 11 = 82
    // leaves the whole row as it was.
    HighlightCells(3, 71, 10, 112);
    EXPECT_EQ(Bytes(3, 71, 10), "0123456789");
    EXPECT_EQ(At(3, 71), 112);
    EXPECT_EQ(At(3, 80), 112);
    EXPECT_EQ(plat::Con().CursorRow(), 3);
    EXPECT_EQ(plat::Con().CursorCol(), 71);

    HighlightCells(3, 71, 11, 31);  // 11 + 71 reaches past the row
    EXPECT_EQ(At(3, 71), 112);
    HighlightCells(3, 72, 2, 31);
    EXPECT_EQ(At(3, 71), 112);
    EXPECT_EQ(At(3, 72), 31);
    EXPECT_EQ(At(3, 73), 31);
    EXPECT_EQ(At(3, 74), 112);
}

}  // namespace
}  // namespace bbtest
