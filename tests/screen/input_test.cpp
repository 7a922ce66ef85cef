/*
 * Feeds scripted keys and mouse events to the headless backend and checks how the input functions
 * turn them into key codes, event texts and scroll offsets. Events are queued before the reading
 * call, because a read that finds the script empty throws instead of waiting. A click is answered
 * with the character on the console at that cell, so tests that click print their targets first.
 * ReadScrollKey updates the offsets passed to it and keeps reading past refused keys; the beep
 * count shows how many it refused.
 */
#include "screen/input.h"

#include "screen/console_fixture.h"
#include "shared/constants.h"

namespace bbtest {
namespace {

using namespace bb;

class InputTest : public ConsoleTest {};

// Page Down's scan code and the letter Q are both 81, so those cases check that extended keys and
// characters are kept apart. The clicks read the console: the "n" printed at (7, 7) gives 78, its
// capital, and an empty cell gives 32.
TEST_F(InputTest, KeyCodes) {
    PrintAt(7, 7, "n", 7);
    struct Case {
        const char* name;
        plat::InputEvent ev;
        int32_t code;
    };
    for (const Case& c : {
             Case{"Page Down", plat::ExtendedKeyEvent(81), KeyPgDn},
             Case{"q", plat::KeyEvent('q'), 81},
             Case{"Q", plat::KeyEvent('Q'), 81},
             Case{"Enter", plat::KeyEvent(13), KeyEnter},
             Case{"Esc", plat::KeyEvent(27), KeyEsc},
             Case{"F2", plat::ExtendedKeyEvent(60), KeyF2},
             Case{"Shift-Tab as scan code", plat::ExtendedKeyEvent(15), KeyShiftTab},
             Case{"Tab", plat::KeyEvent(9), KeyTab},
             Case{"click on n", plat::MouseEvent(7, 7), 78},
             Case{"click on blank", plat::MouseEvent(8, 8), 32},
         })
        EXPECT_EQ(KeyCodeOf(c.ev), c.code) << c.name;
    // Shift-Tab can arrive in two forms, scan code 15 or character 9 with the shift flag; both
    // must give the same code.
    plat::InputEvent shiftedTab = plat::KeyEvent(9);
    shiftedTab.shift = true;
    EXPECT_EQ(KeyCodeOf(shiftedTab), KeyShiftTab);
}

TEST_F(InputTest, EventTextsAndPointerPosition) {
    backend->PushKeys("a");
    backend->PushExtended(72);
    backend->PushClick(12, 34, plat::kMouseDoubleClick);
    plat::InputEvent shiftedTab = plat::KeyEvent(9);
    shiftedTab.shift = true;
    backend->PushEvent(shiftedTab);
    // A character key reads as itself and an extended key as a zero byte plus its scan code (72 is
    // 0x48). The expected strings carry an explicit length because the zero byte would otherwise
    // end them at once.
    EXPECT_EQ(ReadEventText(true), "a");
    EXPECT_EQ(ReadEventText(true), std::string("\0\x48", 2));
    EXPECT_EQ(ReadEventText(true), std::string("\xff\xff\x02\x01", 4));
    // The pointer position comes from the click just read, so these checks belong after that read.
    EXPECT_EQ(MouseRow(), 12);
    EXPECT_EQ(MouseCol(), 34);
    EXPECT_EQ(ReadEventText(true), std::string("\0\x0f", 2));
    EXPECT_EQ(ReadEventText(false), "");  // nothing pending, no wait
}

// The release at (9, 9) comes first: taken for a click, it would give a blank instead of "B".
// Nothing pending at the end means the releases were consumed along with the real events.
TEST_F(InputTest, ReleasesAreNotEvents) {
    PrintAt(3, 5, "b", 7);
    backend->PushClick(9, 9, plat::kMouseRelease);
    backend->PushClick(3, 5);
    backend->PushClick(3, 5, plat::kMouseRelease);
    backend->PushKeys("k");
    EXPECT_EQ(GetKeyCode(), 'B');
    EXPECT_EQ(GetKeyCode(), 'K');
    EXPECT_EQ(backend->Pending(), 0u);
}

TEST_F(InputTest, FlushAndWaitKey) {
    backend->PushTypedAhead("abc");
    FlushKeys();
    // The throw proves that FlushKeys emptied the queue: had one of the three keys survived,
    // WaitKey would have returned with it.
    EXPECT_THROW(WaitKey(), plat::InputScriptExhausted);
    backend->PushTypedAhead("abc");
    backend->PushKeys("d");
    WaitKey();  // the typed-ahead keys are discarded, the key typed afterwards is taken
    EXPECT_EQ(backend->Pending(), 0u);
    auto& b = plat::UseHeadless(true);  // a non-interactive run answers with Esc
    WaitKey();                          // nothing scripted: answered with Esc, no throw
    EXPECT_EQ(b.Pending(), 0u);
}

// Right moves 10 columns at a time up to 80. The ninth Right is refused with a beep and reading
// goes on inside the same call, so a Left is queued behind it to end the call: 80 becomes 70 and
// the key returned is Left.
TEST_F(InputTest, ScrollKeyRightRunsToEightyThenBeeps) {
    int32_t key = 0, rowOffset = 0, colOffset = 0;
    for (int i = 1; i <= 8; ++i) {
        backend->PushExtended(77);
        ReadScrollKey(key, rowOffset, colOffset);
        EXPECT_EQ(key, KeyRight);
        EXPECT_EQ(colOffset, 10 * i);
    }
    EXPECT_EQ(backend->beeps(), 0);
    backend->PushExtended(77);
    backend->PushExtended(75);
    ReadScrollKey(key, rowOffset, colOffset);
    EXPECT_EQ(backend->beeps(), 1);
    EXPECT_EQ(key, KeyLeft);
    EXPECT_EQ(colOffset, 70);
    EXPECT_EQ(rowOffset, 0);
}

TEST_F(InputTest, ScrollKeyRowLimitsAndOtherKeys) {
    int32_t key = 0, rowOffset = 29, colOffset = 0;
    backend->PushExtended(80);
    ReadScrollKey(key, rowOffset, colOffset);
    EXPECT_EQ(rowOffset, 30);
    // At the limits an arrow beeps, as does any other key; Esc, "S" and "M" return.
    backend->PushExtended(80);
    backend->PushExtended(75);  // colOffset is 0
    backend->PushKeys("xv");
    backend->PushExtended(81);
    backend->PushKeys("s");
    // Five events are refused within this one call: Down at row 30, Left at column 0, "x", "v" and
    // Page Down. Then "s" returns as a capital, with both offsets untouched.
    ReadScrollKey(key, rowOffset, colOffset);
    EXPECT_EQ(key, 'S');
    EXPECT_EQ(backend->beeps(), 5);
    EXPECT_EQ(rowOffset, 30);
    EXPECT_EQ(colOffset, 0);

    // The lower row limit: Up at 0 adds the sixth beep and "m" ends the call.
    rowOffset = 0;
    backend->PushExtended(72);
    backend->PushKeys("m");
    ReadScrollKey(key, rowOffset, colOffset);
    EXPECT_EQ(key, 'M');
    EXPECT_EQ(backend->beeps(), 6);
    backend->PushKeys("\x1b");
    // The cursor is moved away first, so finding it at (1, 1) afterwards shows that the call put
    // it there.
    plat::Con().SetCursor(9, 9);
    ReadScrollKey(key, rowOffset, colOffset);
    EXPECT_EQ(key, KeyEsc);
    EXPECT_EQ(plat::Con().CursorRow(), 1);
    EXPECT_EQ(plat::Con().CursorCol(), 1);
}

TEST_F(InputTest, ScrollKeyGlyphClicks) {
    ConfigSettings.GlyphDown = "v";  // the ASCII glyph set
    ConfigSettings.GlyphUp = "^";
    PrintAt(2, 1, "v^<>", 0x1E);
    PrintAt(2, 5, GlyphClose, 0x1E);
    PrintAt(2, 6, "\x10", 0x1E);  // the default right glyph
    PrintAt(2, 7, "m", 0x1E);
    int32_t key = 0, rowOffset = 5, colOffset = 20;
    struct Case {
        int col;
        int32_t key, rowOffset, colOffset;
    };
    // The offsets carry over from case to case, so the order matters: Down takes row 5 to 6, Up
    // takes it back to 5, Right takes column 20 to 30, and the last two clicks leave both alone.
    for (const Case& c : {Case{1, KeyDown, 6, 20}, Case{2, KeyUp, 5, 20}, Case{6, KeyRight, 5, 30},
                          Case{5, KeyEsc, 5, 30}, Case{7, 'M', 5, 30}}) {
        backend->PushClick(2, c.col);
        ReadScrollKey(key, rowOffset, colOffset);
        EXPECT_EQ(key, c.key) << c.col;
        EXPECT_EQ(rowOffset, c.rowOffset) << c.col;
        EXPECT_EQ(colOffset, c.colOffset) << c.col;
        EXPECT_EQ(At(2, c.col), 0x1E) << "blinked back";
    }
    // "<" and ">" are not glyphs of this set: a click on them beeps; a typed "v" is "V" and beeps.
    backend->PushClick(2, 3);
    backend->PushClick(2, 4);
    backend->PushKeys("v\x1b");
    ReadScrollKey(key, rowOffset, colOffset);
    EXPECT_EQ(backend->beeps(), 3);
    EXPECT_EQ(rowOffset, 5);
}

// The rectangle is top row, left column, bottom row, right column. Inclusive counts the border;
// otherwise the point must lie in rows 6 to 7 and columns 11 to 19, so (6, 11) and (7, 19) are the
// outermost points that pass.
TEST_F(InputTest, PointInRect) {
    struct Case {
        int row, col;
        bool inclusive, expected;
    };
    for (const Case& c :
         {Case{5, 10, true, true}, Case{5, 10, false, false}, Case{8, 20, true, true}, Case{6, 11, false, true},
          Case{7, 19, false, true}, Case{4, 15, true, false}, Case{9, 15, true, false}, Case{6, 9, true, false},
          Case{6, 21, true, false}, Case{8, 15, false, false}})
        EXPECT_EQ(PointInRect({5, 10, 8, 20}, c.row, c.col, c.inclusive), c.expected)
            << c.row << "," << c.col << " inclusive " << c.inclusive;
}

}  // namespace
}  // namespace bbtest
