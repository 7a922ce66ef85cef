/*
 * Edits a schedule file of fixed-length lines in place, through a paged list of its dates and a
 * form for one line. ScheduleFileCommand takes the file name from the file list or a prompt and
 * calls ScheduleEditor, which deduces the line length from the file size and passes it with the
 * matching field table to EditRecordFile. That loop drives a DateList, and opens EditRecordForm on
 * the highlighted line or a new one. The lines stay on disk: list and form find them by a line
 * number counted from 1, and the list is shown again after every change. A "D" in byte 1 hides a
 * line from the list without removing it.
 */
#include "records/schedule_editor.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "records/file_actions.h"
#include "records/schedule_file.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/forms.h"
#include "screen/input.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr int32_t kEditedKey = -99;  // the file manager shows its list again
// Both limits size DateList's tables, which are counted from 1 and so have one element more;
// PageDown refuses to go past the last page.
constexpr int32_t kMaxPages = 100;
constexpr int32_t kMaxSlots = 120;
// Counted from 1, as in the field table: the date fills bytes 3 to 10, and string offsets take
// kDateByte - 1.
constexpr int32_t kDateByte = 3, kDateWidth = 8;

// Each entry gives the label with its row and column, then the field's row and column, type, width
// and first byte in the line. Row and column 0 mean that the part is not displayed. The date and
// options entries are followed by four for each of 15 game slots, 2 + 4 * 15 = 62, so the first 30
// entries cover exactly slots 1 to 7.
constexpr std::array<RecordField, 62> MakeScheduleFields() {
    std::array<RecordField, 62> t{};
    t[0] = {"Date:", 5, 22, 5, 28, " X", 8, 3};
    t[1] = {"Options:", 6, 43, 0, 0, "", 0, 0};
    for (int32_t k = 1; k <= 15; ++k) {
        // Each slot takes 28 bytes, as 8 + 8 + 12. Slot 1 starts at byte 11, right after the date;
        // slot 7 ends at byte 206 and slot 15 at byte 430.
        const int32_t base = 28 * (k - 1);
        const auto i = static_cast<size_t>(4 * k - 2);  // entry 4k - 1, counted from 1
        t[i] = {"", 0, 0, 6 + k, 22, " X", 8, 11 + base};
        t[i + 1] = {"AT", 6 + k, 31, 0, 0, "", 0, 0};
        t[i + 2] = {"", 0, 0, 6 + k, 34, " X", 8, 19 + base};
        t[i + 3] = {"", 0, 0, 6 + k, 43, " X", 12, 27 + base};
    }
    return t;
}
constexpr std::array<RecordField, 62> kScheduleFields = MakeScheduleFields();

bool IsShown(const RecordField& f) { return f.Row != 0 && f.Col != 0; }
bool OnScreen(int32_t row, int32_t col) { return row > 0 && row < 26 && col > 0 && col < 80; }

// The index of the key field: the first one shown.
size_t KeyFieldIndex(std::span<const RecordField> fields) {
    for (size_t i = 0; i < fields.size(); ++i)
        if (IsShown(fields[i])) return i;
    return 0;
}

// Padding to the full width lets a shorter value, or a line that ends inside the field, still
// overwrite every cell of the field on the screen.
std::string FieldText(const std::string& line, const RecordField& f) {
    std::string text = Mid(line, f.Byte, f.Width);
    text.resize(static_cast<size_t>(f.Width), ' ');
    return text;
}

// The replacement has the length of the bytes it replaces, so the line never grows or shrinks.
// WriteLineAt depends on this, as it derives the file offset from the line's size. A field
// starting past the end of the line is ignored.
void StoreField(std::string& line, const RecordField& f, std::string text) {
    text.resize(static_cast<size_t>(f.Width), ' ');
    const auto at = static_cast<size_t>(f.Byte - 1);
    if (at >= line.size()) return;
    line.replace(at, std::min(text.size(), line.size() - at), text.substr(0, line.size() - at));
}

// A partial line at the end of the file is not counted, and a missing or empty file gives 0.
int64_t LineCountOf(const std::string& fileName, int32_t lineLength) {
    const int64_t size = plat::FileLength(fileName);
    return size > 0 ? size / lineLength : 0;
}

// False when the file cannot be opened or holds less than the whole line; `line` then keeps its
// old value, so callers must test the result before using it.
bool ReadLineAt(const std::string& fileName, int32_t lineNo, int32_t lineLength, std::string& line) {
    plat::BinaryFile file;
    if (!file.OpenReadOnly(fileName)) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(lineLength));
    if (file.ReadAt(static_cast<int64_t>(lineNo - 1) * lineLength, bytes) != bytes.size()) return false;
    line.assign(bytes.begin(), bytes.end());
    return true;
}

bool WriteLineAt(const std::string& fileName, int32_t lineNo, const std::string& line) {
    plat::BinaryFile file;
    if (!file.Open(fileName, true)) return false;
    const auto* data = reinterpret_cast<const uint8_t*>(line.data());
    return file.WriteAt(static_cast<int64_t>(lineNo - 1) * static_cast<int64_t>(line.size()), {data, line.size()}) &&
           file.Sync();
}

// The header line of a new file: "D" in byte 1, the date bytes NUL.
std::string HeaderLine(int32_t lineLength) {
    // The "D" makes DateList pass over the header as it does over a deleted line, and the NUL date
    // keeps it ahead of every other date in a sort.
    std::string h(static_cast<size_t>(lineLength), ' ');
    h[0] = 'D';
    h.replace(kDateByte - 1, kDateWidth, std::string(kDateWidth, '\0'));
    return h;
}

// The date list of one file: pages of columns of keys, a highlight.
class DateList {
public:
    DateList(const CellRect& box, const std::string& fileName, int32_t lineLength, const RecordField& key)
        : box_(box), file_(fileName), length_(lineLength), key_(key) {
        // Each column takes the key's width plus 2 blanks. For the box from column 4 to 76 and a
        // date of 8, 71 / 10 gives 7 columns; rows 5 to 21 leave 15 lines inside, so a page holds
        // 105 dates.
        cols_ = std::max(1, (box.right - box.left - 1) / (key.Width + 2));
        rows_ = box.bottom - box.top - 1;
        perPage_ = std::min(kMaxSlots, cols_ * rows_);
        pageTable_.fill(0);
        pageTable_[1] = 1;
    }

    // Walks the file from the page's first line, giving a slot to each line not marked "D", until
    // the page is full or the file ends. Old cells are not erased, so ClearArea must come first
    // wherever fewer dates may be shown than before.
    void Show() {
        plat::Con().SetCursor(1, 1);
        plat::Con().SetCursorVisible(false);
        const int64_t n = LineCountOf(file_, length_);
        int64_t r = pageTable_[page_];
        int32_t d = 1;
        endReached_ = false;
        std::string line;
        while (d <= perPage_) {
            if (r > n) {
                endReached_ = true;
                break;
            }
            // A line that cannot be read is treated as blank and still takes a slot, so the slots
            // after it keep their right line numbers.
            if (!ReadLineAt(file_, static_cast<int32_t>(r), length_, line)) line.assign(length_, ' ');
            while (line[0] == 'D' && r < n) {
                ++r;
                if (!ReadLineAt(file_, static_cast<int32_t>(r), length_, line)) line.assign(length_, ' ');
            }
            // The skipping loop stops at the last line even when that one is deleted too; it must
            // not be given a slot.
            if (r >= n && line[0] == 'D') {
                endReached_ = true;
                break;
            }
            slotTable_[d] = static_cast<int32_t>(r - pageTable_[page_] + 1);
            const auto [row, col] = SlotPosition(d);
            PrintAt(row, col, FieldText(line, key_), d == slot_ ? ColorSet.InputAttr : ColorSet.DimAttr);
            ++d;
            ++r;
        }
        shown_ = d - 1;
        nextLine_ = static_cast<int32_t>(r);
    }

    void ClearArea() const {
        for (int32_t row = box_.top + 1; row <= box_.bottom - 1; ++row)
            PrintAt(row, box_.left + 1, Spaces(box_.right - box_.left - 1), ColorSet.DimAttr);
    }

    // Recolours the cells already on the screen and reads nothing from the file. The old slot is
    // dimmed only if it holds a date on this page.
    void MoveTo(int32_t slot) {
        if (slot == slot_) return;
        if (slot_ >= 1 && slot_ <= shown_) {
            const auto [row, col] = SlotPosition(slot_);
            HighlightCells(row, col, key_.Width, ColorSet.DimAttr);
        }
        slot_ = slot;
        const auto [row, col] = SlotPosition(slot_);
        HighlightCells(row, col, key_.Width, ColorSet.InputAttr);
    }

    // The line of the highlight, 0 when the page shows none.
    int32_t CurrentLine() const {
        if (shown_ == 0 || slot_ < 1 || slot_ > shown_) return 0;
        return pageTable_[page_] + slotTable_[slot_] - 1;
    }

    // After a deletion: the highlight goes to the last line shown when its
    // slot is past it, and an emptied page gives way to the one before.
    // True when the page must be shown again.
    bool KeepSlotOnPage() {
        // The highlight is put on the last possible slot of the page before; once that page has
        // been shown, a second call pulls it back if fewer dates are there. The caller therefore
        // repeats Show and this call until it returns false.
        if (shown_ == 0 && page_ > 1) {
            --page_;
            slot_ = perPage_;
            return true;
        }
        if (slot_ <= std::max(1, shown_)) return false;
        slot_ = shown_;
        return true;
    }

    // On page 1 this only takes the highlight back to the first slot.
    bool PageUp() {
        if (page_ > 1) --page_;
        slot_ = 1;
        return true;
    }
    bool PageDown() {
        if (endReached_ || page_ >= kMaxPages) return false;
        ++page_;
        // nextLine_ is where the last Show stopped, so a page's start is worked out anew each time
        // it is entered from above, and dates deleted on the page before are allowed for.
        pageTable_[page_] = nextLine_;
        slot_ = 1;
        return true;
    }

    // Slots run down each column before the next one starts. With 15 rows, a box at row 5 and
    // column 4 and a key width of 8, slot 17 is in column 2: row 17 + 5 - 15 = 7, screen column 10
    // + 4 + 2 = 16.
    std::pair<int32_t, int32_t> SlotPosition(int32_t s) const {
        const int32_t c = (s - 1) / rows_ + 1;
        return {s + box_.top - (c - 1) * rows_, (key_.Width + 2) * (c - 1) + box_.left + 2};
    }
    // The slot of a click strictly inside the box.
    int32_t SlotAt(int32_t row, int32_t col) const {
        // The inverse of SlotPosition: row 7, column 16 gives 2 + 15 * 1 = 17. The two blanks
        // after a date count as part of its column, and a click beyond the last date selects the
        // last one.
        const int32_t s = (row - box_.top) + rows_ * ((col - box_.left - 2) / (key_.Width + 2));
        return std::clamp(s, 1, std::max(1, shown_));
    }

    int32_t slot() const { return slot_; }
    int32_t rows() const { return rows_; }
    int32_t shown() const { return shown_; }

private:
    CellRect box_;
    std::string file_;
    int32_t length_;
    RecordField key_;
    int32_t cols_ = 1, rows_ = 1, perPage_ = 1;
    int32_t page_ = 1, slot_ = 1, shown_ = 0, nextLine_ = 1;
    bool endReached_ = false;
    std::array<int32_t, kMaxPages + 1> pageTable_{};
    std::array<int32_t, kMaxSlots + 1> slotTable_{};
};

// "[ Are you sure? Y/N ]" on the list's bottom line: true on "Y".
bool ConfirmDelete(const CellRect& box) {
    PrintAt(box.bottom, 5, "[ Are you sure? Y/N ]", ColorSet.NormalAttr);
    const int32_t key = GetKeyCode();
    // Draws the border line again over the 21 characters of the question.
    PrintAt(box.bottom, 5, std::string(21, '\xc4'), ColorSet.NormalAttr);
    return key == 'Y';
}

// The key code of an event text: the character, or -(scan code).
int32_t CodeOf(const std::string& ev) {
    if (ev.size() == 2 && ev[0] == '\0') return -static_cast<int32_t>(static_cast<uint8_t>(ev[1]));
    return ev.empty() ? 0 : static_cast<uint8_t>(ev[0]);
}

}  // namespace

std::span<const RecordField> ScheduleFieldTable() { return kScheduleFields; }

// Sorts the whole lines by their date bytes and replaces the file in one step, so a failure leaves
// the old contents. Deleted lines are kept and move with their dates. Line numbers taken before
// the sort no longer name the same games.
bool SortScheduleLines(const std::string& fileName, int32_t lineLength) {
    std::vector<uint8_t> bytes;
    if (!plat::ReadFileBytes(fileName, bytes)) {
        Beep();
        MessageBox("The file " + fileName + " could not be read.|It was left as it was.");
        return false;
    }
    const size_t len = static_cast<size_t>(lineLength);
    const size_t whole = bytes.size() / len;
    std::vector<std::string> lines;
    lines.reserve(whole);
    for (size_t i = 0; i < whole; ++i) lines.emplace_back(reinterpret_cast<const char*>(bytes.data() + i * len), len);
    // Bytes compare unsigned, so the header's NUL date stays first.
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return a.compare(kDateByte - 1, kDateWidth, b, kDateByte - 1, kDateWidth) < 0;
    });
    std::string out;
    out.reserve(bytes.size());
    for (const std::string& l : lines) out += l;
    // Bytes after the last whole line are carried over unsorted, so the file keeps its exact
    // length.
    out.append(reinterpret_cast<const char*>(bytes.data() + whole * len), bytes.size() - whole * len);
    if (!plat::ReplaceFile(fileName, out)) {
        Beep();
        MessageBox("The file " + fileName + " could not be sorted.|It was left as it was.");
        return false;
    }
    return true;
}

// Handles "E" (edit the highlighted file) and "N" (make a new one) in either case; other keys
// return with nothing changed. "E" also does nothing on a blank entry, ".." or a folder. `key` is
// replaced only after an "E" that reached the editor, even if the file could not be opened there.
void ScheduleFileCommand(const ListLines& entries, int32_t index, int32_t& key) {
    const std::string letter = key > 0 ? UCase(Chr(key)) : " ";
    if (letter != "E" && letter != "N") return;
    std::string name;
    if (letter == "E") {
        if (!entries.InRange(index)) return;
        const std::string entry = RTrim(entries[index]);
        if (entry.empty() || entry == ".." || plat::DirectoryExists(ScreenLayout.PickerFolder + entry)) return;
        name = ScreenLayout.PickerFolder + entry;
    }
    const auto& L = ScreenLayout;
    const ColorSetRecord& cs = ColorSet;
    // Saves the file list's screen. No path between here and PopScreen returns, which keeps the
    // screen stack balanced; a cancelled name only skips the editor.
    PushScreen();
    if (letter == "N") {
        DrawBox({L.OriginRow + 10, L.OriginCol + 10, L.OriginRow + 14, L.OriginCol + 71}, cs.NormalAttr);
        PrintAt(L.OriginRow + 12, L.OriginCol + 12, "Enter filename of NEW Schedule File: ", cs.NormalAttr);
        const std::string initial = ConfigSettings.DataPath + " ";
        const EditFieldResult answer = EditField({.fg = cs.InputFg,
                                                  .bg = cs.InputBg,
                                                  .at = {L.OriginRow + 12, L.OriginCol + 49, 20},
                                                  // Esc cancels the name: no file is made.
                                                  .type = "XE",
                                                  .initial = initial});
        name = answer.Cancelled() ? std::string() : NewFileName(answer.text, ".SCH");
    }
    if (!name.empty()) ScheduleEditor(name);
    plat::Con().SetTextAttr(static_cast<uint8_t>(cs.NormalAttr));
    PopScreen();
    if (letter == "E") key = kEditedKey;
}

// Trims the caller's string as well, since the name is passed by reference.
void ScheduleEditor(std::string& fileName) {
    fileName = RTrim(fileName);
    {
        // The inner block ends the probe's life before the file is measured and perhaps deleted.
        plat::BinaryFile probe;
        if (!probe.Open(fileName, true)) {
            MessageBox("The file " + fileName + " cannot be opened.");
            return;
        }
    }
    const int64_t size = plat::FileLength(fileName);
    // An empty file is made anew, with its header line.
    if (size == 0) plat::DeleteFile(fileName);
    // The length is deduced from the size alone: a multiple of the long line means long lines,
    // anything else short ones. Size 0 is such a multiple, so a new file gets long lines with 15
    // game slots.
    const bool longLines = size % SchedLongLine == 0;
    const int32_t lineLength = longLines ? SchedLongLine : SchedShortLine;
    const auto fields = ScheduleFieldTable().first(longLines ? 62 : 30);
    const CellRect listBox = longLines ? CellRect{5, 4, 21, 76} : CellRect{5, 2, 21, 76};
    const CellRect formBox = longLines ? CellRect{4, 20, 22, 57} : CellRect{4, 20, 18, 57};

    const ColorSetRecord& cs = ColorSet;
    DrawBox(listBox, cs.NormalAttr,
            {.title = "Highlight Record  F2=Sort By Date",
             .caption = "Hit <\xc4\xd9, Ins, or ESC",
             .shadow = true,
             .buttons = BoxButtons::CloseAndMenu});
    // Scroll arrows on the list's right border. EditRecordFile recognises a click on them by the
    // glyph it reads from the screen, so both places must use the same ConfigSettings glyphs.
    PrintAt(11, 76, "\xc1", cs.NormalAttr);
    PrintAt(12, 76, ConfigSettings.GlyphUp, cs.NormalAttr);
    PrintAt(13, 76, ConfigSettings.GlyphDown, cs.NormalAttr);
    PrintAt(14, 76, "\xc2", cs.NormalAttr);
    EditRecordFile(listBox, formBox, fileName, lineLength, fields);
}

// Keeps the list on the screen and turns keys and clicks into the same key codes, until Esc.
// Changes are written as they are made, so leaving needs no save.
void EditRecordFile(const CellRect& listBox, const CellRect& formBox, const std::string& fileName, int32_t lineLength,
                    std::span<const RecordField> fields) {
    const ColorSetRecord& cs = ColorSet;
    if (!plat::FileExists(fileName)) {
        Beep();
        if (!plat::ReplaceFile(fileName, HeaderLine(lineLength))) {
            MessageBox("The file " + fileName + " cannot be written.");
            return;
        }
    }
    DateList list(listBox, fileName, lineLength, fields[KeyFieldIndex(fields)]);
    list.Show();

    // Line number 0 asks for a new line. The saved area is one row and two columns larger than the
    // form, to take in its shadow, and the list is shown again afterwards because the date may
    // have changed or a line been added.
    auto openForm = [&](int32_t lineNo) {
        std::string saved;
        SaveScreenRect(saved, formBox.top, formBox.left, formBox.bottom + 1, formBox.right + 2);
        DrawBox(formBox, cs.NormalAttr, {.caption = "Hit ESC When Done", .shadow = true, .buttons = BoxButtons::Close});
        EditRecordForm(fileName, lineNo, lineLength, fields);
        RestoreScreenRect(saved, formBox.top, formBox.left, formBox.bottom + 1, formBox.right + 2);
        list.Show();
    };

    for (;;) {
        const std::string ev = ReadEventText(true);
        int32_t key = CodeOf(ev);
        if (ev.size() == 4) {
            // A click: the glyph under the pointer first, then where it landed.
            const int32_t row = MouseRow(), col = MouseCol();
            const int32_t ch = ScreenChar(row, col);
            const bool inside = col > listBox.left && col < listBox.right && row > listBox.top && row < listBox.bottom;
            const bool onFrame = !inside && PointInRect(listBox, row, col, true);
            if (ch == 249) {
                key = KeyEsc;
            } else if (Chr(ch) == GlyphClose) {
                key = KeyEnter;
            } else if (inside) {
                list.MoveTo(list.SlotAt(row, col));
                // A single click only moves the highlight; a double click goes on to open the line
                // like Enter.
                if (static_cast<uint8_t>(ev[2]) != plat::kMouseDoubleClick) continue;
                key = KeyEnter;
            } else if (onFrame && Chr(ch) == ConfigSettings.GlyphDown) {
                key = KeyPgDn;
            } else if (onFrame && Chr(ch) == ConfigSettings.GlyphUp) {
                key = KeyPgUp;
            } else {
                // A click outside the list, or on a part of the frame without a glyph tested
                // above, leaves the editor.
                key = KeyEsc;
            }
        }
        // Taken after the click handling, which may have moved the highlight.
        const int32_t slot = list.slot(), rows = list.rows(), shown = list.shown();
        if (key == KeyUp) {
            if (slot > 1) list.MoveTo(slot - 1);
        } else if (key == KeyDown) {
            if (slot < shown) list.MoveTo(slot + 1);
        } else if (key == KeyLeft) {
            // Left and right move by one column, which is `rows` slots: from slot 17 with 15 rows,
            // left goes to slot 2. Without a date there the highlight stays.
            if (slot > rows) list.MoveTo(slot - rows);
        } else if (key == KeyRight) {
            if (slot + rows <= shown) list.MoveTo(slot + rows);
        } else if (key == KeyPgUp) {
            list.PageUp();
            list.ClearArea();
            list.Show();
        } else if (key == KeyPgDn) {
            if (list.PageDown()) {
                list.ClearArea();
                list.Show();
            }
        } else if (key == KeyEnter) {
            // An empty page has no line to open.
            if (list.CurrentLine() > 0) openForm(list.CurrentLine());
        } else if (key == KeyIns) {
            openForm(0);
        } else if (key == KeyF2) {
            SortScheduleLines(fileName, lineLength);
            list.ClearArea();
            list.Show();
        } else if (key == KeyDel) {
            const int32_t lineNo = list.CurrentLine();
            if (lineNo == 0 || !ConfirmDelete(listBox)) continue;
            std::string line;
            if (ReadLineAt(fileName, lineNo, lineLength, line)) {
                // The line keeps its place and its other bytes, so the numbers of the lines after
                // it and the page starts in DateList remain valid.
                line[0] = 'D';
                if (!WriteLineAt(fileName, lineNo, line)) MessageBox("The file " + fileName + " cannot be written.");
            }
            list.ClearArea();
            list.Show();
            while (list.KeepSlotOnPage()) {
                list.ClearArea();
                list.Show();
            }
        } else if (key == KeyEsc) {
            return;
        }
    }
}

// The screen cells are the edit buffer: typing changes only them, and `line` takes a field's text
// when the field is left. The file gets the whole line once, at the end. A `lineNo` of 0 asks for
// a new line and comes back as the number it was given.
void EditRecordForm(const std::string& fileName, int32_t& lineNo, int32_t lineLength,
                    std::span<const RecordField> fields) {
    const ColorSetRecord& cs = ColorSet;
    const int64_t n = LineCountOf(fileName, lineLength);
    std::string line;
    const bool fresh = lineNo == 0;
    if (!fresh) {
        if (lineNo > n || !ReadLineAt(fileName, lineNo, lineLength, line)) {
            Beep();
            return;
        }
    } else {
        // A new line is added to the file as blanks before any typing, so a write failure shows up
        // before the form is filled in. It goes right after the last whole line and stays there
        // even if nothing is entered.
        line.assign(static_cast<size_t>(lineLength), ' ');
        lineNo = static_cast<int32_t>(n + 1);
        if (!WriteLineAt(fileName, lineNo, line)) {
            MessageBox("The file " + fileName + " cannot be written.");
            return;
        }
    }
    for (const RecordField& f : fields) {
        if (!f.Label.empty() && OnScreen(f.LabelRow, f.LabelCol)) PrintAt(f.LabelRow, f.LabelCol, f.Label, cs.DimAttr);
        if (IsShown(f) && OnScreen(f.Row, f.Col)) PrintAt(f.Row, f.Col, FieldText(line, f), cs.InputAttr);
    }

    const auto count = static_cast<int32_t>(fields.size());
    // The next field shown after `from`, wrapping to the first, or `from` itself if there is no
    // other. With otherRow, fields on the same row are passed over: from the first team of slot 1
    // (index 2) Tab goes to index 4, Enter to index 6 on the next row.
    auto next = [&](int32_t from, bool otherRow) {
        for (int32_t i = from + 1;; ++i) {
            if (i >= count) i = 0;
            if (i == from) return from;
            if (IsShown(fields[i]) && (!otherRow || fields[i].Row != fields[from].Row)) return i;
        }
    };
    auto previous = [&](int32_t from) {
        for (int32_t i = from - 1;; --i) {
            if (i < 0) i = count - 1;
            if (i == from) return from;
            if (IsShown(fields[i])) return i;
        }
    };
    // Reads the field's text from the screen. `accepted` is the verdict of ReadScreenField for the
    // field's type, and each caller decides whether to heed it.
    auto readBack = [&](const RecordField& f, bool& accepted) {
        std::string text, ok;
        ReadScreenField(f.Row, f.Col, f.Width, text, f.Type, ok);
        accepted = ok == "Y";
        return text;
    };

    int32_t current = static_cast<int32_t>(KeyFieldIndex(fields));
    bool insert = false;
    auto& con = plat::Con();
    con.SetCursor(fields[current].Row, fields[current].Col);
    con.SetCursorVisible(true);
    con.SetCursorSize(100);
    auto goTo = [&](int32_t field) {
        current = field;
        con.SetCursor(fields[current].Row, fields[current].Col);
    };
    // Accepts the current field and moves on; true when it was accepted.
    auto acceptAndMove = [&](bool otherRow) {
        bool accepted = false;
        const std::string text = readBack(fields[current], accepted);
        if (!accepted) {
            con.SetCursor(fields[current].Row, fields[current].Col);
            Beep();
            return false;
        }
        StoreField(line, fields[current], text);
        goTo(next(current, otherRow));
        return true;
    };
    // Going back stores the text whatever the check says, so the cursor can always return to an
    // earlier field.
    auto storeAndBack = [&] {
        bool accepted = false;
        StoreField(line, fields[current], readBack(fields[current], accepted));
        goTo(previous(current));
    };

    for (;;) {
        // Bound once per event: after a move `current` names the new field, while `f` is still the
        // one the key was typed in.
        const RecordField& f = fields[current];
        const std::string ev = ReadEventText(true);
        int32_t key = CodeOf(ev);
        if (ev.size() == 4) {
            const int32_t row = MouseRow(), col = MouseCol();
            const int32_t ch = ScreenChar(row, col);
            if (Chr(ch) == GlyphClose) {
                key = KeyEsc;
            } else if (ch == 249) {
                // Ends the form without reading the current field back: what was typed there since
                // it was entered is dropped, while the fields stored earlier are still written.
                break;
            } else {
                // A click in a field moves there; a click elsewhere does nothing.
                for (int32_t i = 0; i < count; ++i) {
                    const RecordField& g = fields[i];
                    if (!IsShown(g) || g.Width <= 0 || g.Row != row || col < g.Col || col >= g.Col + g.Width) continue;
                    // The field being left must pass its check first; if it fails, the click has
                    // no effect beyond the beep. The cursor then goes to the clicked cell, not to
                    // the start of the field.
                    bool accepted = false;
                    const std::string text = readBack(f, accepted);
                    if (!accepted) {
                        Beep();
                        break;
                    }
                    StoreField(line, f, text);
                    current = i;
                    con.SetCursor(row, col);
                    break;
                }
                // The breaks above leave only the search loop; this goes on to the next event.
                continue;
            }
        }
        const int32_t col = con.CursorCol();
        // Esc finishes the form rather than cancelling it: the current field must be accepted, and
        // then the line is written with all changes.
        if (key == KeyEsc) {
            bool accepted = false;
            const std::string text = readBack(f, accepted);
            if (accepted) {
                StoreField(line, f, text);
                break;
            }
            con.SetCursor(f.Row, f.Col);
            Beep();
        } else if (key == KeyEnter || key == KeyTab || key == KeyDown) {
            acceptAndMove(key == KeyEnter);
        } else if (key == KeyShiftTab || key == KeyUp) {
            storeAndBack();
        } else if (key == KeyDel) {
            bool accepted = false;
            std::string text = readBack(f, accepted);
            const int32_t p = col - f.Col + 1;
            if (p >= 1 && p <= f.Width) {
                // Closes the gap and fills the end with a blank: deleting at p = 3 in "ABCDEFGH"
                // gives "AB" + "DEFGH" + " ". Here p counts from 1.
                text = Left(text, p - 1) + Mid(text, p + 1) + " ";
                PrintAt(f.Row, f.Col, Left(text, f.Width), cs.InputAttr);
                con.SetCursor(f.Row, col);
            }
        } else if (key == KeyIns) {
            insert = !insert;
            con.SetCursorSize(insert ? 50 : 100);
        } else if (key == KeyLeft) {
            if (col > 1) con.SetCursor(f.Row, col - 1);
            // Stepping off the left edge moves to the first cell of the field before.
            if (con.CursorCol() < f.Col) storeAndBack();
        } else if (key == KeyRight) {
            if (col < 80) con.SetCursor(f.Row, col + 1);
            // One past the last cell counts as leaving the field: the date at column 28, 8 wide,
            // is left at column 36.
            if (con.CursorCol() == f.Col + f.Width) acceptAndMove(false);
        } else if (key == KeyBackspace) {
            PrintAt(f.Row, col, " ", cs.InputAttr);
            con.SetCursor(f.Row, col - 1);
            if (con.CursorCol() < f.Col) storeAndBack();
        } else if (key >= 32 && key <= 127) {
            const std::string ch = UCase(Chr(key));
            if (!insert) {
                PrintAt(f.Row, col, ch, cs.InputAttr);
            } else {
                bool accepted = false;
                std::string text = readBack(f, accepted);
                // Here p is the number of cells before the cursor. Inserting "X" at p = 2 in
                // "ABCDEFGH" gives "ABXCDEFGH", and Left cuts it to the width, so the last
                // character is lost.
                const int32_t p = col - f.Col;
                text = Left(text, p) + ch + Mid(text, p + 1);
                con.SetCursorVisible(false);
                PrintAt(f.Row, f.Col, Left(text, f.Width), cs.InputAttr);
                con.SetCursorVisible(true);
            }
            con.SetCursor(f.Row, col + 1);
            // Filling the last cell accepts the field and goes on to the next one without a key.
            if (con.CursorCol() == f.Col + f.Width) acceptAndMove(false);
        } else {
            Beep();
        }
    }
    // Both ways out of the loop come here. Bytes that no field covers, such as the "D" mark's byte
    // 1, go back as they were read.
    if (!WriteLineAt(fileName, lineNo, line)) MessageBox("The file " + fileName + " cannot be written.");
    plat::Con().SetTextAttr(static_cast<uint8_t>(cs.NormalAttr));
    con.SetCursorVisible(false);
}

}  // namespace bb
