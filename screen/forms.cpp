/*
 * Edits typed input directly in the console cells: the screen is the edit buffer, and a field's
 * text is read back from it when the field is accepted. EditField runs one field until a key or
 * click ends it and reports which one did. DataEntryForm calls it for one field after another and
 * picks the next field from that key or click position. LoadFormLayout builds the field list such
 * a form works on, with empty values. Field types are tested on acceptance, not while typing.
 */
#include "screen/forms.h"

#include <algorithm>
#include <cstdlib>

#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "screen/input.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// Stands for a click in form mode. KeyCodeOf gives characters as 0 to 255, so no typed character
// can equal this negative value.
constexpr int32_t kClickKey = -99;
constexpr int32_t kCursorOverwrite = 100, kCursorInsert = 50;
// The editor lets the cursor wander right up to this column; past a field's
// end the field is left anyway.
constexpr int32_t kCursorRightLimit = 120;

// A missing character reads as a blank, so the one-letter type "N" has a blank second character,
// which ReadScreenField treats like "E".
char TypeChar(std::string_view type, size_t i) { return i < type.size() ? type[i] : ' '; }

// Empty text counts as blank too, so a required field without cells does not pass.
bool AllBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string ReadCells(int32_t row, int32_t col, int32_t width) {
    std::string s;
    for (int32_t i = 0; i < width; ++i) s += static_cast<char>(ScreenChar(row, col + i));
    return s;
}

// The next key or click. Button releases are not input for a field.
plat::InputEvent NextInput() {
    for (;;) {
        plat::InputEvent ev = plat::WaitEvent();
        if (ev.IsMouse() && ev.kind == plat::kMouseRelease) continue;
        return ev;
    }
}

// A field without cells lets the cursor column run as far as kCursorRightLimit, which may lie off
// the console; such a position is skipped and the cursor stays where it was.
void PlaceCursor(int32_t row, int32_t col) {
    if (row >= 1 && row <= plat::Con().Rows() && col >= 1 && col <= plat::Con().Cols()) plat::Con().SetCursor(row, col);
}

// Greyed fields (negative width) and fields of width 0 both fail here, so neither clicks nor the
// move to the next or previous field can choose them.
bool Editable(const FormField& f) { return f.Row != 0 && f.Col != 0 && f.Width > 0; }

}  // namespace

// The text keeps its trailing blanks, and the numeric test sees them. Type "N" or "NE" accepts "7
// " in a two-cell field, while "NR" refuses it because every cell must then hold a digit. A
// decimal point is refused for all numeric types.
void ReadScreenField(int32_t row, int32_t col, int32_t width, std::string& text, std::string_view type,
                     std::string& ok) {
    text = ReadCells(row, col, width);
    ok = "Y";
    const char second = TypeChar(type, 1);
    if (second == 'R' && AllBlank(text)) ok = "N";
    if (TypeChar(type, 0) == 'N') {
        const bool blanksAllowed = second == 'E' || second == ' ';
        if (!IsNumeric(text, blanksAllowed, false)) ok = "N";
    }
}

// Each event is turned into a code and sorted into accept, cancel, an edit of the cells or a beep.
// Only accept reads and tests the cells; text that does not pass gives a beep and the loop goes on
// with the cells as they are. With width 0 nothing is drawn and an accepted field returns empty
// text.
EditFieldResult EditField(const EditFieldOptions& field) {
    const bool formMode = field.formMode;
    const int32_t cancelKey = field.keys.cancel, exitKeyB = field.keys.exitB, exitKeyC = field.keys.exitC;
    const int32_t row = field.at.row, col = field.at.col, width = field.at.width;
    const int32_t min = field.min, max = field.max;
    const std::string_view type = field.type, initial = field.initial;
    EditFieldResult out;
    int32_t &key = out.key, &mouseX = out.mouseX, &mouseY = out.mouseY;

    auto& con = plat::Con();
    const int32_t attr = ColorAttr(field.fg, field.bg);
    const bool numeric = TypeChar(type, 0) == 'N';
    const char second = TypeChar(type, 1);
    const bool hasCells = width > 0;

    if (hasCells) {
        // The cells are blanked first, so an initial text shorter than the field leaves none of
        // the old characters to be read back later.
        PrintAt(row, col, Spaces(width), attr);
        if (!initial.empty()) PrintAt(row, col, Left(initial, width), attr);
    }
    bool insert = false;
    con.SetCursorSize(kCursorOverwrite);
    con.SetCursorVisible(true);
    int32_t cur = col;
    PlaceCursor(row, cur);

    std::string& result = out.text;
    for (;;) {
        // Cleared for each event: a click whose text was refused must not leave its position
        // behind for the key that ends the field later.
        mouseX = mouseY = 0;
        const plat::InputEvent ev = NextInput();
        int32_t k;
        if (ev.IsMouse()) {
            mouseX = ev.col;
            mouseY = ev.row;
            // Outside a form a click acts as Esc, so the type decides: "E" cancels, "?" accepts,
            // and with any other second character the click is ignored.
            k = formMode ? kClickKey : KeyEsc;
        } else {
            k = KeyCodeOf(ev);  // upper-cased; Shift-Tab already told apart
        }
        key = k;

        bool accept = false, cancel = false, moved = false;
        if (!formMode && k == KeyEsc) {
            if (second == 'E')
                cancel = true;
            else if (second == '?')
                accept = true;
            else
                continue;
        } else if (formMode && (k == exitKeyC || k == KeyTab || k == KeyShiftTab || k == KeyDown || k == KeyUp ||
                                k == kClickKey || k == exitKeyB)) {
            // This test comes before the cancel key and the editing keys, so a code given both as
            // an exit key and as cancel accepts the field, and an exit key that is a printable
            // character cannot be typed into a form field.
            accept = true;
        } else if (formMode && k == cancelKey) {
            cancel = true;
        } else if (k == KeyEnter) {
            accept = true;
        } else if (k == KeyDel) {
            if (hasCells) {
                // The cells right of the cursor close up and a blank fills the end, so the width
                // stays the same: "ABCD" with the cursor on B becomes "ACD ".
                std::string text = ReadCells(row, col, width);
                const auto at = static_cast<size_t>(cur - col);
                if (at < text.size()) text.erase(at, 1);
                text += ' ';
                con.SetCursorVisible(false);
                PrintAt(row, col, Left(text, width), attr);
                con.SetCursorVisible(true);
            }
        } else if (k == KeyIns) {
            insert = !insert;
            con.SetCursorSize(insert ? kCursorInsert : kCursorOverwrite);
        } else if (k == KeyLeft) {
            if (cur > 1) --cur;
            moved = true;
        } else if (k == KeyRight) {
            if (cur < kCursorRightLimit) ++cur;
            moved = true;
        } else if (k == KeyBackspace) {
            // Blanks the cell under the cursor and then steps left; the text to the right does not
            // move up.
            if (hasCells) PrintAt(row, cur, " ", attr);
            --cur;
            moved = true;
        } else if (k < 32 || k > 127 || !hasCells) {
            // Extended keys not handled above have negative codes and end here, as does every
            // printable key when the field has no cells.
            Beep();
        } else {
            const char ch = static_cast<char>(k);
            if (!insert) {
                PrintAt(row, cur, std::string(1, ch), attr);
            } else {
                std::string text = ReadCells(row, col, width);
                // The text grows by one and Left cuts it back to the width, so the last character
                // drops out: X inserted at the second cell of "ABCD" gives "AXBC".
                text.insert(static_cast<size_t>(cur - col), 1, ch);
                PrintAt(row, col, Left(text, width), attr);
            }
            ++cur;
            moved = true;
        }

        // Running past either end accepts a form field. For cells 10 to 12, typing in column 12
        // moves the cursor to 13 and ends the field with that character as its key. The cursor is
        // then put back inside the cells, also when the text is refused; the Del and insert steps
        // need this, since a negative cur - col would become a huge index.
        if (moved && hasCells && (cur < col || cur >= col + width)) {
            if (formMode) accept = true;
            cur = cur < col ? col : col + width - 1;
        }
        PlaceCursor(row, cur);

        if (cancel) {
            result = Chr(KeyEsc);
            break;
        }
        if (accept) {
            std::string text, ok;
            ReadScreenField(row, col, hasCells ? width : 0, text, type, ok);
            if (ok == "N") {
                Beep();
                continue;
            }
            // Compared as a real number: a long row of digits cannot wrap round to a small value.
            if (numeric && !AllBlank(text)) {
                const double value = Val(text);
                // Both limits are inclusive. An all-blank field skips this test, and with the
                // default limits of 0 and 0 only the value zero passes.
                if (value < min || value > max) {
                    Beep();
                    continue;
                }
            }
            result = text;
            break;
        }
    }
    con.SetCursorVisible(false);
    return out;
}

// The table counts from 0 and the field list from 1, so entry i - 1 becomes field i.
FormFields LoadFormLayout(std::span<const FormLayoutEntry> table, int32_t rowOffset, int32_t colOffset) {
    FormFields fields(static_cast<int32_t>(table.size()));
    // Zero means not shown and has to stay zero: with an offset of 5, row 3 becomes 8, but a
    // hidden row 0 must not turn into a visible row 5.
    auto add = [](int32_t v, int32_t offset) { return v != 0 ? v + offset : 0; };
    for (int32_t i = 1; i <= fields.Size(); ++i) {
        const FormLayoutEntry& e = table[static_cast<size_t>(i - 1)];
        FormField& f = fields[i];
        f.LabelRow = add(e.LabelRow, rowOffset);
        f.LabelCol = add(e.LabelCol, colOffset);
        f.Label = std::string(e.Label);
        f.Row = add(e.Row, rowOffset);
        f.Col = add(e.Col, colOffset);
        f.Width = e.Width;
        f.Mask = std::string(e.Mask);
    }
    return fields;
}

// Draws all labels and values once, then loops over single fields. Only the cancel and exit keys
// leave the loop; any other ending moves to another field or stays on the clicked one.
void DataEntryForm(int32_t& key, const FieldKeys& keys, int32_t nFields, int32_t firstField, FormFields& fields) {
    const int32_t cancelKey = keys.cancel, exitKeyB = keys.exitB, exitKeyC = keys.exitC;
    const auto& L = ScreenLayout;
    const auto& C = ColorSet;
    auto& con = plat::Con();
    // A count beyond the list is cut to its size, and a form without fields returns at once as if
    // cancelled.
    const int32_t n = std::min(nFields, fields.Size());
    if (n < 1) {
        key = cancelKey;
        return;
    }

    for (int32_t i = 1; i <= n; ++i) {
        const FormField& f = fields[i];
        if (f.LabelRow > 0 && f.LabelRow <= L.ConsoleRows && f.LabelCol > 0 && f.LabelCol <= L.ConsoleCols)
            PrintAt(f.LabelRow, f.LabelCol, f.Label, f.Width < 0 ? C.DimAttr : C.NormalAttr);
        if (f.Row > 0 && f.Row <= L.ConsoleRows && f.Col > 0 && f.Col <= L.ConsoleCols)
            PrintAt(f.Row, f.Col, FixLen(f.Value, std::abs(f.Width)), f.Width < 0 ? C.DimAttr : C.InputAttr);
    }

    int32_t firstEditable = 0;
    for (int32_t i = 1; i <= n && firstEditable == 0; ++i) {
        const FormField& f = fields[i];
        if (f.Row != 0 && f.Col != 0 && f.Width >= 0) firstEditable = i;
    }
    if (firstEditable == 0) firstEditable = 1;
    // A firstField outside 1 to n, such as 0, starts the form at its first editable field.
    int32_t cf = firstField >= 1 && firstField <= n ? firstField : firstEditable;

    // Such a form is taken to hold a "Y" or other answer for team 1 in field 2 and for team 2 in
    // field 3, hence the minimum of three fields. The two lines are redrawn before each edit, so
    // they follow the answer just accepted.
    const bool managerLines = n >= 3 && fields[1].Label.starts_with("Automatic");
    for (;;) {
        if (managerLines) {
            // The shorter text is padded, so switching between the two leaves nothing behind.
            for (int32_t team = 1; team <= 2; ++team) {
                const bool computer = fields[team + 1].Value == "Y";
                const std::string line = (computer ? "Computer will manage '" : "Player will manage '") +
                                         TeamInfo.TeamName[team] + (computer ? "" : "  ");
                PrintAt(L.OriginRow + 3 + team, L.OriginCol + 34, line, C.DimAttr);
            }
        }
        FormField& f = fields[cf];
        const EditFieldResult edit = EditField({.formMode = true,
                                                .keys = keys,
                                                .fg = C.InputFg,
                                                .bg = C.InputBg,
                                                .at = {f.Row, f.Col, std::abs(f.Width)},
                                                .type = f.Mask,
                                                .min = 0,
                                                .max = 999999,
                                                .initial = f.Value});
        f.Value = edit.text;
        int32_t k = edit.key;
        const int32_t mx = edit.mouseX, my = edit.mouseY;

        bool stay = false;
        if (mx > 0 && my > 0) {
            BlinkField(my, mx, 1, 2, 100, 0);
            const std::string clicked(1, static_cast<char>(ScreenChar(my, mx)));
            const char up = UChar(clicked[0]);
            // The range goes by character code, so it takes in digits, capital letters and the
            // signs between them, ":" to "@".
            const bool symbol = up >= '0' && up <= 'Z';
            int32_t hitField = 0, hitLabel = 0;
            for (int32_t i = 1; i <= n && hitField == 0 && hitLabel == 0; ++i) {
                const FormField& g = fields[i];
                if (!Editable(g)) continue;
                if (g.Row == my && g.Col <= mx && mx < g.Col + g.Width)
                    hitField = i;
                else if (g.LabelRow == my && g.LabelCol <= mx && mx < g.LabelCol + static_cast<int32_t>(g.Label.size()))
                    hitLabel = i;
            }
            // The glyph under the pointer is looked at before the field and label hits, so a close
            // or dot glyph ends the form wherever it stands.
            if (clicked == GlyphClose) {
                k = exitKeyC;
            } else if (clicked == GlyphDot) {
                k = cancelKey;
            } else if (hitField != 0) {
                cf = hitField;
                stay = true;
            } else if (hitLabel != 0) {
                cf = hitLabel;
                // A character clicked in a label becomes the field's value, so a choice printed
                // there can be picked by pointing. The field is then edited again with it as the
                // initial text.
                if (symbol) fields[cf].Value = std::string(1, up);
                stay = true;
            } else if (L.FormClickMode == 1) {
                // The click fills the current field, and as stay remains false the form moves on
                // to the next one.
                PrintAt(f.Row, f.Col, std::string(1, up), C.InputAttr);
                if (symbol) f.Value = std::string(1, up);
            }
            // Kept apart from the chain above, so these clicks leave with exitKeyB even if they
            // also hit a field or label; the exit test below therefore comes before the test of
            // stay.
            if (L.FormClickMode == 2 && my == L.OriginRow + 8 && mx >= L.OriginCol + 40 && mx <= L.OriginCol + 43)
                k = exitKeyB;
            else if (clicked == "+")
                k = exitKeyB;
        }

        if (k == cancelKey || k == exitKeyC || k == exitKeyB) {
            key = k;
            break;
        }
        if (stay) continue;
        // KeyLeft arrives here when the cursor stepped off the front of a field. Going back from
        // the first editable field stays there, while going forward from the last wraps round to
        // the first. Enter, Tab, Down and a filled field all go forward.
        if (k == KeyShiftTab || k == KeyUp || k == KeyLeft) {
            int32_t prev = 0;
            for (int32_t i = cf - 1; i >= 1 && prev == 0; --i)
                if (Editable(fields[i])) prev = i;
            cf = prev != 0 ? prev : firstEditable;
        } else {
            int32_t next = 0;
            for (int32_t i = cf + 1; i <= n && next == 0; ++i)
                if (Editable(fields[i])) next = i;
            cf = next != 0 ? next : firstEditable;
        }
    }
    con.SetTextAttr(static_cast<uint8_t>(ColorAttr(C.NormalFg, C.NormalBg)));
    con.SetCursor(1, 1);
    con.SetCursorVisible(false);
}

}  // namespace bb
