/*
 * Draws boxes, popups and prompts on the fixture's headless console and compares the cells with
 * exact CP437 bytes and attributes. What stays on the console is read back directly through Bytes,
 * Ch and At. A box that is taken down once its wait is answered is read from the snapshot made at
 * that wait, so such tests call UseSnapshots before they show the box. That call replaces the
 * active backend: keys and clicks must then be pushed on the object it returns, not on the
 * fixture's backend pointer.
 */
#include "screen/boxes.h"

#include "screen/console_fixture.h"
#include "shared/basic.h"
#include "shared/constants.h"

namespace bbtest {
namespace {

using namespace bb;

class BoxesTest : public ConsoleTest {};

std::string Line(char first, int n, char fill, char last) {
    return std::string(1, first) + std::string(static_cast<size_t>(n), fill) + last;
}

TEST_F(BoxesTest, SingleLineBoxWithTitle) {
    plat::Con().Clear(0);
    DrawBox({1, 1, 5, 20}, 31, {.title = "Test"});
    EXPECT_FALSE(ScreenBatchOpen());
    std::string top = Line('\xda', 18, '\xc4', '\xbf');
    top.replace(6, 6, "\xb4Test\xc3");  // title framed from column 7
    EXPECT_EQ(Bytes(1, 1, 20), top);
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(Bytes(r, 1, 20), Line('\xb3', 18, ' ', '\xb3')) << r;
    EXPECT_EQ(Bytes(5, 1, 20), Line('\xc0', 18, '\xc4', '\xd9'));
    for (int c = 1; c <= 20; ++c) EXPECT_EQ(At(3, c), 31);
    EXPECT_EQ(At(3, 21), 0);
    EXPECT_EQ(At(6, 3), 0);  // no shadow
}

TEST_F(BoxesTest, TitleBarButtonsAndDoubleFrame) {
    DrawBox({1, 1, 5, 20}, 31, {.buttons = BoxButtons::Close});
    EXPECT_EQ(Bytes(1, 1, 20), "\xda\xb4" + GlyphClose + "\xc3" + std::string(15, '\xc4') + "\xbf");
    DrawBox({1, 1, 5, 20}, 31, {.buttons = BoxButtons::CloseAndMenu});
    EXPECT_EQ(Bytes(1, 1, 20), "\xda\xb4" + GlyphClose + "\xb3\xf9\xc3" + std::string(13, '\xc4') + "\xbf");

    DrawBox({10, 30, 13, 45}, 79,
            {.title = "Hi", .caption = "End", .frame = BoxFrame::Double, .buttons = BoxButtons::Close});
    EXPECT_EQ(Bytes(10, 30, 16), "\xc9\xb5" + GlyphClose + "\xc6\xcd\xb5Hi\xc6" + std::string(6, '\xcd') + "\xbb");
    EXPECT_EQ(Bytes(11, 30, 16), Line('\xba', 14, ' ', '\xba'));
    // (45 + 30) \ 2 - LEN \ 2 - 1 = 35 for both the two-letter title and the three-letter caption.
    EXPECT_EQ(Bytes(10, 35, 4), "\xb5Hi\xc6");
    // The literal is split before End because a hex escape takes in every hex digit that follows
    // it: \xb5E would be read as one character. Hi needs no split, since H is not a hex digit.
    EXPECT_EQ(Bytes(13, 30, 16),
              "\xc8\xcd\xcd\xcd\xcd\xb5"
              "End\xc6\xcd\xcd\xcd\xcd\xcd\xbc");
}

TEST_F(BoxesTest, ShadowDarkensTheCellsRightOfAndBelowTheBox) {
    // Filling the screen with x in 63 shows that a shadow changes the attribute to 8 and leaves
    // the character in place.
    for (int r = 1; r <= 25; ++r) PrintAt(r, 1, std::string(80, 'x'), 63);
    DrawBox({3, 5, 6, 20}, 31, {.shadow = true});
    EXPECT_FALSE(ScreenBatchOpen());
    EXPECT_EQ(At(3, 21), 63);  // the top row casts no shadow
    for (int r = 4; r <= 6; ++r) {
        EXPECT_EQ(Bytes(r, 21, 2), "xx");
        EXPECT_EQ(At(r, 21), 8);
        EXPECT_EQ(At(r, 22), 8);
        EXPECT_EQ(At(r, 23), 63);
    }
    EXPECT_EQ(At(7, 6), 63);
    // The bottom shadow is as wide as the box, 16 cells, and starts two columns further right: 5 +
    // 2 = 7 up to 20 + 2 = 22.
    for (int c = 7; c <= 22; ++c) EXPECT_EQ(At(7, c), 8) << c;
    EXPECT_EQ(At(7, 23), 63);
    EXPECT_EQ(Bytes(7, 7, 3), "xxx");
}

TEST_F(BoxesTest, ShadowAtTheRightEdgeStaysOnItsRow) {
    PrintAt(5, 1, "abc", 63);
    DrawBox({3, 60, 6, 79}, 31, {.shadow = true});
    EXPECT_EQ(At(4, 80), 8);
    EXPECT_EQ(Bytes(5, 1, 3), "abc");  // column 81 of row 4 would be this cell
    EXPECT_EQ(At(5, 1), 63);
    EXPECT_EQ(At(7, 62), 7);  // 20 cells from column 62 do not fit: no bottom shadow
}

TEST_F(BoxesTest, ShadowOnALargeConsole) {
    // The origin is now row 10, column 11 (44 / 2 - 12 and 102 / 2 - 40), yet the box stands
    // exactly where it was asked for: DrawBox takes console coordinates, while MessageBox adds the
    // origin.
    SetConsole(44, 102);
    DrawBox({10, 20, 14, 40}, 31, {.shadow = true});
    EXPECT_EQ(Ch(10, 20), 218);
    EXPECT_EQ(At(12, 41), 8);
    EXPECT_EQ(At(15, 22), 8);
    EXPECT_EQ(At(15, 42), 8);
}

struct MessageCase {
    std::string text;
    int bottomRow;  // design row of the bottom line
};

TEST_F(BoxesTest, MessageBoxGeometry) {
    // The bottom line is at row 12 plus the number of text lines: 2 gives 14, 3 gives 15 and 6
    // gives 18. Without a bar the count is length / 60 + 1, rounded half to even, which is why 90
    // letters get 2 lines and not 3.
    const std::vector<MessageCase> cases = {
        {std::string(59, 'a'), 14},   // 59 / 60 + 1 rounds to 2
        {std::string(90, 'b'), 14},   // 2.5 rounds to 2
        {std::string(100, 'c'), 15},  // 2.67 rounds to 3
        {"One|Two|Three", 15},        // three lines
        {"A|B|C|D|E|F", 18},
    };
    for (const MessageCase& mc : cases) {
        plat::Con().Clear(7);
        const auto before = plat::Con().Capture();
        // A new backend for each case starts with no snapshots, so shots[0] belongs to this
        // message. Its script is empty, so the wait is answered with Esc.
        auto& b = UseSnapshots();
        MessageBox(mc.text);
        ASSERT_EQ(b.shots.size(), 1u);
        const auto& shot = b.shots[0];
        EXPECT_EQ(ShotCell(shot, 9, 8).ch, 218) << mc.text;
        EXPECT_EQ(ShotCell(shot, 9, 71).ch, 191);
        EXPECT_EQ(ShotCell(shot, mc.bottomRow, 8).ch, 192) << mc.text;
        EXPECT_EQ(ShotCell(shot, mc.bottomRow, 71).ch, 217);
        EXPECT_EQ(ShotCell(shot, mc.bottomRow + 1, 8).ch, ' ');
        EXPECT_EQ(ShotCell(shot, 10, 40).attr, ColorSet.NormalAttr);
        const auto lines = Split(mc.text, '|');
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(ShotCell(shot, 11 + static_cast<int>(i), 10).ch, static_cast<uint8_t>(lines[i][0]));
        EXPECT_EQ(plat::Con().Capture(), before) << "restored after " << mc.text;
    }
}

TEST_F(BoxesTest, MessageBoxTextStaysInsideItsFrame) {
    struct Case {
        int rows, cols;
        std::string text, firstLine;
    };
    const std::string sentence = "Every line of a message box must stay inside the frame that is drawn round it";
    const Case cases[] = {
        {25, 80, std::string(70, 'z'), std::string(60, 'z')},  // no blank: cut at the width
        {25, 80, sentence, "Every line of a message box must stay inside the frame that"},
        {44, 102, "Short|" + sentence, "Short"},
    };
    for (const Case& c : cases) {
        SetConsole(c.rows, c.cols);
        auto& b = UseSnapshots();
        const auto before = plat::Con().Capture();
        MessageBox(c.text);
        const auto& shot = b.shots.at(0);
        const int r0 = ScreenLayout.OriginRow, c0 = ScreenLayout.OriginCol;
        // Wrapping decides the height, so the bottom is found by walking down to the lower left
        // corner (192). ShotCell uses at(), so a missing corner ends in an exception, not an
        // endless loop.
        int bottom = r0 + 10;
        while (ShotCell(shot, bottom, c0 + 8, c.cols).ch != 192) ++bottom;
        size_t shown = 0;
        for (int r = r0 + 10; r < bottom; ++r) {
            EXPECT_EQ(ShotCell(shot, r, c0 + 8, c.cols).ch, 179) << c.text << " row " << r;
            EXPECT_EQ(ShotCell(shot, r, c0 + 71, c.cols).ch, 179) << c.text << " row " << r;
            for (int col = 1; col <= c.cols; ++col) {
                const uint8_t ch = ShotCell(shot, r, col, c.cols).ch;
                // Letters are counted only between the side lines, columns 8 and 71 from the
                // origin, so one that was cut off or drawn outside makes the total too small.
                if (col > c0 + 8 && col < c0 + 71 && ch != ' ') ++shown;
                if (col < c0 + 8 || col > c0 + 71) {
                    EXPECT_EQ(ch, ' ') << c.text << " spills at " << r << "," << col;
                }
            }
        }
        std::string line;
        // The text area is 60 cells, columns 10 to 69. The sentence breaks after "that" at 59
        // characters, because "is" would make 62.
        for (int col = c0 + 10; col <= c0 + 69; ++col)
            line += static_cast<char>(ShotCell(shot, r0 + 11, col, c.cols).ch);
        EXPECT_EQ(RTrim(line), c.firstLine);
        size_t letters = 0;
        for (char ch : c.text) letters += ch != ' ' && ch != '|';
        EXPECT_EQ(shown, letters) << "every character of " << c.text << " is shown";
        EXPECT_EQ(plat::Con().Capture(), before) << "restored after " << c.text;
    }
}

TEST_F(BoxesTest, BoxTitleLongerThanTheFrameIsCutToFit) {
    DrawBox({3, 10, 6, 25}, 31, {.title = std::string(30, 'T'), .caption = std::string(30, 'C')});
    for (int row : {3, 6}) {
        EXPECT_EQ(Ch(row, 10), row == 3 ? 218 : 192);
        EXPECT_EQ(Ch(row, 25), row == 3 ? 191 : 217);
        EXPECT_EQ(Ch(row, 26), ' ');
        EXPECT_EQ(Ch(row, 9), ' ');
    }
}

TEST_F(BoxesTest, MessageBoxOnALargeConsoleAndPendingKeysDiscarded) {
    SetConsole(44, 102);
    auto& b = UseSnapshots();
    // Keys typed before the box appears must be thrown away. If x were taken as the answer, three
    // keys would still be pending; with the discard, k answers and nothing is left.
    b.PushTypedAhead("xyz");
    b.PushKeys("k");
    MessageBox("Hello|World");
    EXPECT_EQ(b.Pending(), 0u);
    ASSERT_EQ(b.shots.size(), 1u);
    const auto& shot = b.shots[0];
    EXPECT_EQ(ShotCell(shot, 19, 19, 102).ch, 218);
    EXPECT_EQ(ShotCell(shot, 19, 82, 102).ch, 191);
    EXPECT_EQ(ShotCell(shot, 24, 19, 102).ch, 192);
    EXPECT_EQ(ShotCell(shot, 21, 21, 102).ch, 'H');
    EXPECT_EQ(ShotCell(shot, 22, 21, 102).ch, 'W');
    EXPECT_EQ(Ch(19, 19), ' ');
}

TEST_F(BoxesTest, MessageBoxTextGoesToStandardErrorInANonInteractiveRun) {
    // In a non-interactive run each bar becomes a line break and one more ends the text; the
    // interactive half below must write nothing there.
    UseSnapshots(true);
    testing::internal::CaptureStderr();
    MessageBox("File not found|Press a key");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "File not found\nPress a key\n");

    UseSnapshots(false);
    testing::internal::CaptureStderr();
    MessageBox("quiet");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(BoxesTest, PopupBoxPadsLinesAndReturnsTheKey) {
    // The dots show where the padding ends: the longer line has 13 characters, so the box covers
    // columns 10 to 22 and column 23 keeps its dot in colour 7.
    PrintAt(5, 10, std::string(20, '.'), 7);
    const auto before = plat::Con().Capture();
    auto& b = UseSnapshots();
    b.PushKeys("q");
    int32_t key = -1;
    PopupBox(5, 10, "Hello|Second line!!", 79, 0, key);
    EXPECT_EQ(key, 'q');  // the character as typed
    const auto& shot = b.shots.at(0);
    std::string row5, row6;
    for (int c = 10; c <= 23; ++c) {
        row5 += static_cast<char>(ShotCell(shot, 5, c).ch);
        row6 += static_cast<char>(ShotCell(shot, 6, c).ch);
    }
    EXPECT_EQ(row5, "Hello        .");
    EXPECT_EQ(row6, "Second line!! ");
    EXPECT_EQ(ShotCell(shot, 5, 22).attr, 79);
    EXPECT_EQ(ShotCell(shot, 5, 23).attr, 7);
    EXPECT_EQ(plat::Con().Capture(), before);
}

TEST_F(BoxesTest, PopupBoxKeyFromExtendedKeyAndClick) {
    auto& b = UseSnapshots();
    int32_t key = -1;
    b.PushExtended(72);
    PopupBox(3, 3, "Pick", 79, 0, key);
    EXPECT_EQ(key, 0);

    PrintAt(20, 20, "n", 7);
    b.PushClick(20, 20);
    PopupBox(3, 3, "Pick", 79, 0, key);
    EXPECT_EQ(key, 'n');
    // The clicked character is read while the box is still up: column 4 holds the i of Pick, and
    // would be blank once the box is gone.
    b.PushClick(3, 4);  // on the box itself
    PopupBox(3, 3, "Pick", 79, 0, key);
    EXPECT_EQ(key, 'i');
}

TEST_F(BoxesTest, TimedPopupBoxWaitsAndIgnoresKeys) {
    backend->PushKeys("k");
    const int64_t slept = plat::SleptMs();
    int32_t key = -1;
    PopupBox(3, 3, "Wait", 79, 2, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(plat::SleptMs() - slept, 2000);
    EXPECT_EQ(backend->Pending(), 1u);
    EXPECT_EQ(Bytes(3, 3, 4), "    ");
}

TEST_F(BoxesTest, YesNoPromptAnswers) {
    struct Case {
        const char* name;
        std::string deflt;
        plat::InputEvent ev;
        std::string expected;
    };
    PrintAt(3, 3, "y", 7);
    // Only y and n, typed or clicked, decide the answer; the other events listed give back the
    // default.
    const std::vector<Case> cases = {
        {"typed y", "N", plat::KeyEvent('y'), "Y"},       {"typed n", "Y", plat::KeyEvent('n'), "N"},
        {"Enter", "N", plat::KeyEvent(13), "N"},          {"Enter", "Y", plat::KeyEvent(13), "Y"},
        {"other key", "Y", plat::KeyEvent('x'), "Y"},     {"extended key", "N", plat::ExtendedKeyEvent(72), "N"},
        {"click on y", "N", plat::MouseEvent(3, 3), "Y"}, {"click on blank", "N", plat::MouseEvent(4, 4), "N"},
    };
    for (const Case& c : cases) {
        auto& con = plat::Con();
        con.SetCursor(10, 40);
        con.SetCursorVisible(false);
        auto& b = UseSnapshots();
        b.PushEvent(c.ev);
        // 14 + 16 * 1 = 30 colours the answer at the cursor; 2 + 16 * 0 = 2 is the text colour
        // left behind, with the cursor hidden at (1, 1).
        EXPECT_EQ(YesNoPrompt(14, 1, 2, 0, c.deflt), c.expected) << c.name;
        // The default is shown at the cursor, with the cursor on, while the prompt waits.
        const auto& shot = b.shots.at(0);
        EXPECT_EQ(ShotCell(shot, 10, 40).ch, static_cast<uint8_t>(c.deflt[0])) << c.name;
        EXPECT_EQ(ShotCell(shot, 10, 40).attr, 30);
        EXPECT_EQ(Ch(10, 40), static_cast<uint8_t>(c.expected[0])) << c.name;
        EXPECT_EQ(At(10, 40), 30);
        EXPECT_EQ(con.TextAttr(), 2);
        EXPECT_EQ(con.CursorRow(), 1);
        EXPECT_EQ(con.CursorCol(), 1);
        EXPECT_FALSE(con.CursorVisible());
        EXPECT_EQ(At(3, 3), 7) << "the clicked cell blinks back to its colour";
    }
}

TEST_F(BoxesTest, BlinkFieldEndsVisibleAfterEvenStepsHiddenAfterOdd) {
    PrintAt(4, 4, "abc", 0x1E);
    int64_t slept = plat::SleptMs();
    // Attribute 0 takes the colour already on the cells. Steps alternate hidden and visible, so 2
    // steps of 80 ms end visible after 160 ms and 3 steps of 50 ms end hidden after 150 ms.
    BlinkField(4, 4, 3, 2, 80, 0);
    EXPECT_EQ(At(4, 4), 0x1E);
    EXPECT_EQ(At(4, 6), 0x1E);
    EXPECT_EQ(plat::SleptMs() - slept, 160);

    slept = plat::SleptMs();
    BlinkField(4, 4, 3, 3, 50, 0);
    EXPECT_EQ(At(4, 4), 0x11);  // blue on blue
    EXPECT_EQ(At(4, 6), 0x11);
    EXPECT_EQ(At(4, 7), 7);
    EXPECT_EQ(Bytes(4, 4, 3), "abc");
    EXPECT_EQ(plat::SleptMs() - slept, 150);

    // Hiding copies the background into the foreground: 0x4F becomes 0x44, as 0x1E became 0x11.
    // The cells are 0x11 by now, so the base colour must be passed in to make the text visible
    // again.
    BlinkField(4, 4, 3, 2, 10, 0x4F);  // a given attribute is the base
    EXPECT_EQ(At(4, 4), 0x4F);
    BlinkField(4, 4, 1, 1, 10, 0x4F);
    EXPECT_EQ(At(4, 4), 0x44);
}

TEST_F(BoxesTest, BeepGoesToTheBackend) {
    const int before = backend->beeps();
    Beep();
    Beep();
    EXPECT_EQ(backend->beeps(), before + 2);
}

}  // namespace
}  // namespace bbtest
