#include "screen/forms.h"

#include <array>

#include "screen/console_fixture.h"
#include "screen/input.h"
#include "shared/constants.h"
#include "shared/roster.h"

namespace bbtest {
namespace {

using namespace bb;

constexpr uint8_t kScanLeft = 75, kScanIns = 82, kScanDel = 83, kScanShiftTab = 15, kScanF4 = 62;

class FormsTest : public ConsoleTest {
protected:
    // EditField outside a form at (5, 10).
    std::string Edit(std::string_view type, int32_t width, std::string_view initial = "", int32_t min = 0,
                     int32_t max = 999999) {
        const EditFieldResult r = EditField(
            {.fg = 0, .bg = 7, .at = {5, 10, width}, .type = type, .min = min, .max = max, .initial = initial});
        key = r.key;
        return r.text;
    }
    // EditField in a form at (5, 10), Esc cancelling, F4 and Enter accepting.
    std::string FormEdit(std::string_view type, int32_t width, std::string_view initial) {
        const EditFieldResult r = EditField({.formMode = true,
                                             .keys = {27, -62, 13},
                                             .fg = 0,
                                             .bg = 7,
                                             .at = {5, 10, width},
                                             .type = type,
                                             .max = 999999,
                                             .initial = initial});
        key = r.key;
        mx = r.mouseX;
        my = r.mouseY;
        return r.text;
    }
    void Push(std::string_view keys) { backend->PushKeys(keys); }
    void PushExt(uint8_t scan) { backend->PushExtended(scan); }
    int32_t key = 0, mx = 0, my = 0;
};

TEST_F(FormsTest, FieldTypesDecideWhatIsAccepted) {
    struct Case {
        const char* type;
        int32_t width;
        const char* keys;  // "\x01" stands for Left
        const char* result;
        int beeps;
    };
    const Case cases[] = {
        {"N ", 3, "12\r", "12 ", 0},     // a blank is allowed in "N "
        {"NR", 3, "12\r3\r", "123", 1},  // ... not in "NR": refused, then completed
        {"N ", 3,
         "1A\r\x01"
         "2\r",
         "12 ", 1},                      // a letter is refused until it is overwritten
        {"XE", 4, "AB\x1b", "\x1b", 0},  // Esc cancels
        {"X?", 4, "ab\x1b", "AB  ", 0},  // Esc accepts; letters come in capitals
        {"X ", 2,
         "\x1b"
         "Q\r",
         "Q ", 0},  // Esc is ignored
        {"XR", 2,
         "\r"
         "Z\r",
         "Z ", 1},                      // a required field left blank beeps
        {"X ", 3, "ABCD\r", "ABD", 0},  // typing past the end stays on the last cell
        {"X ", 3,
         "\t"
         "A\r",
         "A  ", 1},  // Tab outside a form beeps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.keys);
        backend = &plat::UseHeadless();
        for (const char* p = c.keys; *p; ++p) {
            if (*p == '\x01')
                PushExt(kScanLeft);
            else
                backend->PushKeys(std::string_view(p, 1));
        }
        EXPECT_EQ(Edit(c.type, c.width), c.result);
        EXPECT_EQ(backend->beeps(), c.beeps);
        EXPECT_EQ(backend->Pending(), 0u);
        EXPECT_FALSE(plat::Con().CursorVisible());
    }
}

TEST_F(FormsTest, FieldShowsItsInitialTextAndEditsInPlace) {
    // Insert mode: "AC", back over "C", insert "B".
    Push("AC");
    PushExt(kScanLeft);
    PushExt(kScanIns);
    Push("B\r");
    EXPECT_EQ(Edit("X ", 5), "ABC  ");
    EXPECT_EQ(Bytes(5, 10, 5), "ABC  ");
    EXPECT_EQ(At(5, 10), ColorAttr(0, 7));

    // Delete pulls the rest of the field left.
    PushExt(kScanDel);
    Push("\r");
    EXPECT_EQ(Edit("X ", 5, "WXYZ"), "XYZ  ");

    // Backspace blanks the cell under the cursor and steps left.
    Push("ABC\b\bZ\r");
    EXPECT_EQ(Edit("X ", 5), "AZ   ");
}

TEST_F(FormsTest, NumericLimitsAreComparedWithoutOverflow) {
    // Eleven nines do not fit a 32-bit number: refused as too large, never wrapped round.
    Push("99999999999\r\x1b");
    EXPECT_EQ(Edit("NE", 12, "", 0, 2147483647), "\x1b");
    EXPECT_EQ(backend->beeps(), 1);

    Push("150\r");
    Push(
        "\b\b\b"
        "50\r");
    EXPECT_EQ(Edit("N ", 3, "", 1, 99), "50 ");
    EXPECT_EQ(backend->beeps(), 2);
}

TEST_F(FormsTest, FormModeLeavesTheFieldOnMovesAndRefusesAMillion) {
    // Seven digits in a field of 7 leave it; 1000000 is above the form maximum.
    Push("1000000");
    Push("\b\t");
    const std::string v = FormEdit("N ", 7, "");
    EXPECT_EQ(v, "100000 ");
    EXPECT_EQ(key, KeyTab);
    EXPECT_EQ(backend->beeps(), 1);

    // A click accepts the field and reports where it was.
    backend->PushClick(9, 33);
    EXPECT_EQ(FormEdit("X ", 3, "ab"), "ab ");
    EXPECT_EQ(key, -99);
    EXPECT_EQ(mx, 33);
    EXPECT_EQ(my, 9);

    // Left from the first cell leaves the field with that key.
    PushExt(kScanLeft);
    EXPECT_EQ(FormEdit("X ", 3, ""), "   ");
    EXPECT_EQ(key, KeyLeft);
}

// Field 1 a heading, 2 required text, 3 greyed, 4 numeric, 5 text.
class DataEntryFormTest : public FormsTest {
protected:
    static constexpr std::array<FormLayoutEntry, 5> kLayout{{
        {3, 5, "Options", 0, 0, 0, "  "},
        {5, 5, "Name", 5, 20, 3, "XR"},
        {6, 5, "Greyed", 6, 20, -1, "X "},
        {7, 5, "Count7", 7, 20, 2, "N "},
        {8, 5, "Other", 8, 20, 2, "X "},
    }};
    void SetUp() override {
        FormsTest::SetUp();
        fields = LoadFormLayout(kLayout, 0, 0);
        fields[3].Value = "G";
    }
    void Run(int32_t first) { DataEntryForm(formKey, {KeyEsc, KeyF4, KeyEnter}, 5, first, fields); }
    FormFields fields;
    int32_t formKey = 0;
};

TEST_F(DataEntryFormTest, DrawsLabelsAndFieldsAndOffsetsTheLayout) {
    Push("\x1b");
    Run(2);
    EXPECT_EQ(Bytes(3, 5, 7), "Options");
    EXPECT_EQ(At(3, 5), ColorSet.NormalAttr);
    EXPECT_EQ(At(6, 5), ColorSet.DimAttr);  // greyed label
    EXPECT_EQ(Ch(6, 20), 'G');
    EXPECT_EQ(At(6, 20), ColorSet.DimAttr);  // greyed field
    EXPECT_EQ(At(7, 20), ColorSet.InputAttr);
    EXPECT_EQ(formKey, KeyEsc);
    EXPECT_EQ(fields[2].Value, "\x1b");  // the cancelled field
    EXPECT_EQ(plat::Con().CursorRow(), 1);
    EXPECT_FALSE(plat::Con().CursorVisible());

    const FormFields moved = LoadFormLayout(kLayout, 10, 11);
    EXPECT_EQ(moved[1].Row, 0);  // no field stays no field
    EXPECT_EQ(moved[1].LabelRow, 13);
    EXPECT_EQ(moved[2].Col, 31);
    EXPECT_EQ(moved[2].Mask, "XR");
}

TEST_F(DataEntryFormTest, TabAndShiftTabMoveBetweenEditableFields) {
    Push("AB\t");                                               // field 2, Tab skips the greyed field 3
    Push("7\t");                                                // field 4
    Push("\t");                                                 // field 5, Tab wraps to field 2
    backend->PushEvent(plat::ExtendedKeyEvent(kScanShiftTab));  // on the first editable field: stays
    Push("C");
    plat::InputEvent shiftTab = plat::KeyEvent(9);
    shiftTab.shift = true;
    backend->PushEvent(shiftTab);  // Tab with Shift held is Shift-Tab too
    Push("D");
    PushExt(72);  // Up stays on the first field as well
    Push("\r");
    Run(2);
    EXPECT_EQ(formKey, KeyEnter);
    EXPECT_EQ(fields[2].Value, "DB ");
    EXPECT_EQ(fields[3].Value, "G");
    EXPECT_EQ(fields[4].Value, "7 ");
    EXPECT_EQ(fields[5].Value, "  ");
    EXPECT_EQ(backend->beeps(), 0);
}

TEST_F(DataEntryFormTest, FullFieldMovesOnAndNumericFieldRefusesLetters) {
    Push("ABC");  // fills field 2 and moves on to field 4
    Push("X\t");  // a letter in the numeric field: refused, stays
    Push(
        "\b"
        "5\t");  // corrected
    Push("Z\r");
    Run(2);
    EXPECT_EQ(fields[2].Value, "ABC");
    EXPECT_EQ(fields[4].Value, "5 ");
    EXPECT_EQ(fields[5].Value, "Z ");
    EXPECT_EQ(backend->beeps(), 1);
}

TEST_F(DataEntryFormTest, RequiredFieldLeftEmptyIsCheckedAndTheFormReopensOnIt) {
    // Tab on the empty required field beeps and keeps it.
    Push("\tN\r");
    Run(2);
    EXPECT_EQ(fields[2].Value, "N  ");
    EXPECT_EQ(backend->beeps(), 1);

    // Started further down, the form can be left with the required field
    // empty; the caller's check finds it and runs the form again from it.
    fields[2].Value.clear();
    Push("9\r");
    Push("OK\r");
    int32_t first = 4;
    for (int pass = 0; pass < 3; ++pass) {
        Run(first);
        if (Trim(fields[2].Value).empty()) {
            first = 2;
            continue;
        }
        break;
    }
    EXPECT_EQ(fields[4].Value, "9 ");
    EXPECT_EQ(fields[2].Value, "OK ");
}

TEST_F(DataEntryFormTest, ClicksChooseFieldsAndEndTheForm) {
    fields[2].Value = "AAA";
    backend->PushClick(8, 21);  // into field 5
    Push("Q");
    backend->PushClick(6, 20);  // on the greyed field: not chosen, the form moves on
    backend->PushClick(7, 10);  // on the label "Count7": its "7" becomes the value
    Push("\t");
    PrintAt(1, 79, GlyphClose, 7);
    backend->PushClick(1, 79);  // the close glyph ends the form with exitKeyC
    Run(2);
    EXPECT_EQ(formKey, KeyEnter);
    EXPECT_EQ(fields[5].Value, "Q ");
    EXPECT_EQ(fields[4].Value, "7 ");
    EXPECT_EQ(fields[2].Value, "AAA");

    fields[2].Value = "AAA";
    PrintAt(11, 40, "+", 7);
    backend->PushClick(11, 40);
    Run(2);
    EXPECT_EQ(formKey, KeyF4);
}

TEST_F(DataEntryFormTest, ManagerLinesFollowTheFirstLabel) {
    TeamInfo.TeamName[1] = "77 Visitors ";
    TeamInfo.TeamName[2] = "78 Homers   ";
    static constexpr std::array<FormLayoutEntry, 3> layout{{
        {3, 7, "Automatic Manager:", 0, 0, 0, "  "},
        {4, 7, "Visitor", 4, 32, 1, "XR"},
        {5, 7, "Home", 5, 32, 1, "XR"},
    }};
    FormFields f = LoadFormLayout(layout, 0, 0);
    f[2].Value = "Y";
    f[3].Value = "N";
    backend->PushKeys("N");  // visitor now "N": the line is redrawn for the next field
    backend->PushExtended(kScanF4);
    DataEntryForm(formKey, {KeyEsc, KeyF4, KeyEnter}, 3, 2, f);
    EXPECT_EQ(formKey, KeyF4);
    EXPECT_EQ(Bytes(4, 34, 34), "Player will manage '77 Visitors   ");
    EXPECT_EQ(Bytes(5, 34, 34), "Player will manage '78 Homers     ");
    EXPECT_EQ(At(4, 34), ColorSet.DimAttr);
}

}  // namespace
}  // namespace bbtest
