/*
 * Lets the user choose from a list shown a page at a time, and hands back the item number together
 * with the key that ended the choice. Both entry points build a short-lived Picker over saved
 * state, start it fresh or resumed, then loop: NextPick delivers an event, ClickKey turns a click
 * into a key code, MoveBar uses up the movement keys, and the remaining keys end the choice or run
 * a command. The page table and position outlive the call, so resuming needs an earlier call that
 * drew the list.
 */
#include "screen/list_picker.h"

#include <algorithm>
#include <functional>

#include "platform/clock.h"
#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/files_programs.h"
#include "screen/input.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// Equals the upper bound of the page table, so PageDown, which stops here, cannot write past its
// end.
constexpr int32_t kLastPage = 99;
constexpr int32_t KeyF10 = -68;
const char kSeparator = '\xc4';

// One run of a picker over its items, with the page table and position that
// live between calls.
class Picker {
public:
    // Rows, columns and width are raised to at least 1: Column divides by the rows, and a page of
    // zero slots could never advance. The item function may refer to the caller's list, so a
    // Picker must not outlive that list.
    Picker(std::function<std::string(int32_t)> item, int32_t count, const PickerLayout& layout, bool prefixes,
           Table<int32_t, 0, 99>& map, PickerPosition& pos)
        : item_(std::move(item)),
          count_(count),
          rows_(std::max(layout.rowsPerColumn, 1)),
          columns_(std::max(layout.columns, 1)),
          width_(std::max(layout.itemWidth, 1)),
          top_(layout.box.top),
          left_(layout.box.left),
          bottom_(layout.box.bottom),
          right_(layout.box.right),
          normalAttr_(layout.normalAttr),
          selectAttr_(layout.selectAttr),
          prefixes_(prefixes),
          map_(map),
          pos_(pos) {}

    int32_t PageSize() const { return rows_ * columns_; }
    // The table holds the item number in slot 1 of a page; slot s then shows item FirstItem() + s
    // - 1.
    int32_t FirstItem() const { return map_[pos_.Page]; }
    // Slots of this page that hold an item.
    int32_t LastFilled() const { return std::clamp(count_ - FirstItem() + 1, 0, PageSize()); }
    // Slots count down the first column, then the next. With 10 rows, slot 12 is in column 2 at
    // top_ + 12 - 10, the second row below the frame.
    int32_t SlotRow(int32_t s) const { return top_ + s - (Column(s) - 1) * rows_; }
    int32_t SlotCol(int32_t s) const { return left_ + 2 + (Column(s) - 1) * (width_ + 2); }

    // Must run before DrawPage on a new list, because FirstItem reads the table entry of the
    // current page. Entries for later pages are filled in by PageDown as they are reached.
    void Fresh(int32_t slot) {
        map_.Clear();
        map_[1] = 1;
        pos_.Page = 1;
        pos_.Slot = std::max(slot, 1);
        pos_.BarShown = false;
    }

    void DrawPage() {
        const bool batch = ScreenLayout.ConsoleRows == 25 && ScreenLayout.ConsoleCols == 80;
        if (batch) BeginScreenBatch();
        const bool bar = !pos_.NoBar;
        // The whole page is repainted, which wipes out the old bar; the flag is set again below if
        // a slot gets the bar.
        pos_.BarShown = false;
        pos_.LastPage = false;
        const int32_t first = FirstItem();
        for (int32_t s = 1; s <= PageSize(); ++s) {
            const int32_t i = first + s - 1;
            if (i > count_) {
                // Blanks the unused slot, or text from a fuller page shown before would remain.
                PrintAt(SlotRow(s), SlotCol(s), Spaces(width_), normalAttr_);
                pos_.LastPage = true;
                continue;
            }
            std::string text = item_(i);
            int32_t attr = normalAttr_;
            // The marker is cut off before printing and replaced by a colour. The "~" marker is
            // handled this way only in lists without a bar.
            if (prefixes_ && !text.empty() && text[0] == '%') {
                text.erase(0, 1);
                attr = ColorSet.HiddenAttr;
            } else if (prefixes_ && pos_.NoBar && !text.empty() && text[0] == '~') {
                text.erase(0, 1);
                attr = ColorSet.NormalAttr;
            }
            if (bar && s == pos_.Slot) {
                if (Hidden(i)) {
                    // Slots are visited in rising order, so the loop meets the raised slot on its
                    // next turn and tests it in the same way.
                    ++pos_.Slot;  // the bar never rests on a hidden line
                } else {
                    // Keeps the item's own colour so that MoveBar can restore it when the bar
                    // leaves.
                    pos_.BarAttr = attr;
                    pos_.BarShown = true;
                    attr = selectAttr_;
                }
            }
            PrintAt(SlotRow(s), SlotCol(s), FixLen(text, width_), attr);
        }
        // A page that ends exactly on the last item is the last one too: there
        // is no empty page after it to page on to.
        if (first + PageSize() - 1 >= count_) pos_.LastPage = true;
        if (batch) EndScreenBatch();
    }

    // Puts the bar back on the screen when the list was left without it.
    void ShowBar() {
        // EndPicker clears NoBar, so a list first run without a bar gains one here when it is
        // resumed.
        if (pos_.NoBar || pos_.BarShown) return;
        if (pos_.Slot >= 1 && pos_.Slot <= LastFilled()) MoveBar(pos_.Slot);
    }

    void MoveBar(int32_t s) {
        if (s < 1 || s > LastFilled()) return;
        // The old slot is restored before the new slot's colour is read. If both are the same
        // slot, the reverse order would save the bar colour as the item's own.
        if (pos_.BarShown) HighlightCells(SlotRow(pos_.Slot), SlotCol(pos_.Slot), width_, pos_.BarAttr);
        pos_.BarAttr = ScreenAttr(SlotRow(s), SlotCol(s));
        HighlightCells(SlotRow(s), SlotCol(s), width_, selectAttr_);
        pos_.Slot = s;
        pos_.BarShown = true;
    }

    // From slot s on in direction dir, the first slot the bar may rest on,
    // wrapping between slot 1 and the last filled slot; 0 when there is none.
    int32_t Selectable(int32_t s, int32_t dir) const {
        const int32_t last = LastFilled();
        // At most one try per filled slot, so a page of nothing but separators and hidden lines
        // ends with 0 instead of looping forever.
        for (int32_t tries = 0; tries < last; ++tries) {
            if (s < 1) s = last;
            if (s > last) s = 1;
            if (!Skipped(FirstItem() + s - 1)) return s;
            s += dir;
        }
        return 0;
    }

    void Step(int32_t target, int32_t dir) {
        if (pos_.NoBar) return;
        const int32_t s = Selectable(target, dir);
        if (s != 0) MoveBar(s);
    }

    void KeyUp() {
        // The test stops the bar at slot 1, yet Selectable may still wrap: from slot 2 with a
        // separator in slot 1, the bar goes to the last selectable slot.
        if (pos_.Slot > 1) Step(pos_.Slot - 1, -1);
    }
    void KeyDown() {
        if (pos_.Slot < LastFilled()) Step(pos_.Slot + 1, 1);
    }
    void KeyLeft() {
        // One column is rows_ slots: with 10 rows, slot 14 moves to slot 4, while slots 1 to 10
        // stay put.
        if (pos_.Slot - rows_ >= 1) Step(pos_.Slot - rows_, -1);
    }
    void KeyRight() {
        if (pos_.Slot + rows_ <= LastFilled()) Step(pos_.Slot + rows_, 1);
    }
    void PageUp() {
        if (pos_.Page <= 1) return;
        --pos_.Page;
        pos_.Slot = 1;
        DrawPage();
    }
    void PageDown() {
        if (pos_.LastPage || pos_.Page >= kLastPage) return;
        // Records where the next page begins before turning to it; PageUp then needs only to step
        // the page number back. With 20 slots, pages 1, 2 and 3 start at items 1, 21 and 41.
        map_[pos_.Page + 1] = FirstItem() + PageSize();
        ++pos_.Page;
        pos_.Slot = 1;
        DrawPage();
    }
    // The limit makes an empty list answer 0: page 1, slot 1 gives item 1, cut to a count of 0.
    int32_t Chosen() const { return std::min(FirstItem() + pos_.Slot - 1, count_); }

    // A click strictly inside the box moves the bar to the slot under it.
    void ClickInside(int32_t row, int32_t col) {
        if (pos_.NoBar || LastFilled() == 0) return;
        // Row within the column plus rows_ for each column to the left. With top 5, left 10, width
        // 20 and 10 rows, a click at row 8, column 36 gives 3 + 10 * 1 = slot 13.
        int32_t s = (row - top_) + rows_ * Int(static_cast<double>(col - left_ - 2) / (width_ + 2));
        s = std::clamp(s, 1, LastFilled());
        // A click on a separator or hidden line goes on to the next selectable slot.
        Step(s, 1);
    }

    bool Inside(int32_t row, int32_t col) const { return PointInRect({top_, left_, bottom_, right_}, row, col, false); }
    bool OnFrame(int32_t row, int32_t col) const { return PointInRect({top_, left_, bottom_, right_}, row, col, true); }

private:
    int32_t Column(int32_t s) const { return IntDiv(s - 1, rows_) + 1; }
    bool Hidden(int32_t i) const {
        // Without prefixes a leading "%" is ordinary text, so such an item stays selectable.
        if (!prefixes_) return false;
        const std::string t = item_(i);
        return !t.empty() && t[0] == '%';
    }
    bool Separator(int32_t i) const {
        const std::string t = FixLen(item_(i), width_);
        return t.find_first_not_of(kSeparator) == std::string::npos;
    }
    bool Skipped(int32_t i) const { return Hidden(i) || Separator(i); }

    std::function<std::string(int32_t)> item_;
    int32_t count_, rows_, columns_, width_, top_, left_, bottom_, right_, normalAttr_, selectAttr_;
    bool prefixes_;
    Table<int32_t, 0, 99>& map_;
    PickerPosition& pos_;
};

// The next key or click; pending type-ahead is dropped first.
plat::InputEvent NextPick() {
    FlushKeys();
    for (;;) {
        plat::InputEvent ev = plat::WaitEvent();
        // Otherwise the release would pass through ClickKey as a click of its own.
        if (ev.IsMouse() && ev.kind == plat::kMouseRelease) continue;
        return ev;
    }
}

// What a click stands for: 0 when it only moved the bar.
int32_t ClickKey(Picker& p, const plat::InputEvent& ev, std::string& clickedChar) {
    const int32_t row = ev.row, col = ev.col;
    clickedChar = std::string(1, static_cast<char>(ScreenChar(row, col)));
    BlinkField(row, col, 1, 2, 100, 0);
    const auto& cfg = ConfigSettings;
    // These two glyphs are tested before the box, so they work anywhere on the screen.
    if (clickedChar == GlyphDot) return KeyEsc;
    if (clickedChar == GlyphClose) return KeyEnter;
    if (p.Inside(row, col)) {
        p.ClickInside(row, col);
        // The bar has already moved, so a double click chooses the item under it; 0 tells the
        // caller to keep reading.
        return ev.kind == plat::kMouseDoubleClick ? KeyEnter : 0;
    }
    if (p.OnFrame(row, col)) {
        if (clickedChar == cfg.GlyphDown) return KeyPgDn;
        if (clickedChar == cfg.GlyphUp) return KeyPgUp;
        const char up = UChar(clickedChar[0]);
        // Letters on the frame act as buttons: the upper-case letter is returned as the key code
        // and matches the callers' case labels.
        if (std::string_view("VEANFPQ").find(up) != std::string_view::npos) return up;
        return KeyEsc;
    }
    return KeyEsc;
}

// Common start of both pickers: a fresh list or the one left by the last call.
// The arrow and page keys move the bar; true when the key was one of them.
bool MoveBar(Picker& p, int32_t k) {
    // A movement key counts as handled even when the bar is at an edge and cannot move, so the
    // caller simply reads on.
    switch (k) {
        case KeyUp: p.KeyUp(); return true;
        case KeyDown: p.KeyDown(); return true;
        case KeyLeft: p.KeyLeft(); return true;
        case KeyRight: p.KeyRight(); return true;
        case KeyPgUp: p.PageUp(); return true;
        case KeyPgDn: p.PageDown(); return true;
        default: return false;
    }
}

void StartPicker(Picker& p, PickerPosition& pos, int32_t mode, int32_t startSlot) {
    if (mode == PickerResume) {
        p.ShowBar();
        return;
    }
    // Set before DrawPage, which reads it to decide on the bar and the "~" headings.
    pos.NoBar = mode == PickerNoBar || mode == PickerDrawOnly;
    p.Fresh(startSlot);
    p.DrawPage();
}

void EndPicker(PickerPosition& pos) {
    pos.NoBar = false;
    plat::Con().SetCursor(1, 1);
}

}  // namespace

void ListPicker(const ListLines& items, int32_t count, const PickerLayout& layout, PickerChoice& choice,
                const std::string& dumpFile) {
    int32_t &index = choice.index, &mode = choice.mode;
    // Keeps item numbers within the list, whose checked access would otherwise raise an error.
    count = std::clamp(count, 0, items.Size());
    auto& pos = ListPickerState.Position;
    Picker p([&items](int32_t i) { return items[i]; }, count, layout, true, ListPickerState.PickerItemMap, pos);
    StartPicker(p, pos, mode, 1);
    if (mode == PickerDrawOnly) {
        index = 0;
        // Leaves without EndPicker, so NoBar stays set and a later resume of this list shows no
        // bar either.
        return;
    }

    for (;;) {
        const plat::InputEvent ev = NextPick();
        int32_t k;
        if (ev.IsMouse()) {
            choice.mouseUsed = true;
            k = ClickKey(p, ev, choice.clickedChar);
            if (k == 0) continue;
        } else {
            choice.mouseUsed = false;
            k = KeyCodeOf(ev);
        }

        if (MoveBar(p, k)) continue;
        bool done = false;
        switch (k) {
            case KeyEnter:
            case KeyDel:
            case 'V':
            case 'E':
            case 'A':
                // These keys all return the item under the bar; the caller tells them apart by the
                // key left in mode.
                index = p.Chosen();
                done = true;
                break;
            case 'N':
            case 'Q':
            case KeyF3:
            case KeyEsc:
            case KeyF10:
            case KeyF4:
                index = 0;
                done = true;
                break;
            // Prints all count items, not just the page shown, and the choice goes on.
            case 'P': PrintList(items, count, "LPT1", false); break;
            case 'F':
                if (!dumpFile.empty()) {
                    const std::string target = ConfigSettings.WritePath + dumpFile;
                    PrintList(items, count, target, true);
                    int32_t key = 0;
                    PopupBox(ScreenLayout.OriginRow + 18, ScreenLayout.OriginCol + 26, " Screen dumped to: " + target,
                             ColorSet.PromptAttr, 2, key);
                }
                break;
            default: break;
        }
        if (done) {
            // Overwrites the requested mode, so a caller reusing the record must set mode again.
            mode = k;
            break;
        }
    }
    EndPicker(pos);
}

void PickFrPL(const PlayerPickItems& items, int32_t count, const PickerLayout& layout, PickerChoice& choice,
              bool keepPosition) {
    int32_t &index = choice.index, &mode = choice.mode;
    // Separate from ListPicker's state, so running one picker does not disturb the list the other
    // may resume.
    auto& pos = PlayerPickState.Position;
    try {
        count = std::clamp(count, 0, items.Size());
        Picker p([&items](int32_t i) { return items[i].Text; }, count, layout, false, PlayerPickState.PlayerPickMap,
                 pos);
        int32_t startSlot = 1;
        if (keepPosition) {
            const int32_t filled = std::min(count, p.PageSize());
            // Only the slot is kept; a fresh list opens on page 1. An old slot 15 becomes 12 in a
            // list of 12, and the inner maximum keeps the clamp's bounds valid for an empty list.
            startSlot = std::clamp(pos.Slot, 1, std::max(filled, 1));
        }
        // There is no draw-only call here: that mode shows a fresh list with its bar.
        StartPicker(p, pos, mode == PickerDrawOnly ? 0 : mode, startSlot);

        for (;;) {
            const plat::InputEvent ev = NextPick();
            int32_t k;
            if (ev.IsMouse()) {
                std::string clicked;
                k = ClickKey(p, ev, clicked);
                if (k == 0) continue;
            } else {
                k = KeyCodeOf(ev);
            }
            if (MoveBar(p, k)) continue;
            bool done = false;
            switch (k) {
                case KeyEnter:
                    index = p.Chosen();
                    done = true;
                    break;
                case 'Q':
                case KeyF3:
                case KeyEsc:
                    index = 0;
                    done = true;
                    break;
                default: break;
            }
            if (done) {
                mode = k;
                break;
            }
        }
    } catch (const RunTimeError& e) {
        // An error ends the choice with its number shown; the code after this block still resets
        // NoBar and the cursor.
        PrintAt(10, 30, "ERROR: PickFrPL" + Str(e.number), ColorSet.NormalAttr);
        WaitKey();
    }
    EndPicker(pos);
}

}  // namespace bb
