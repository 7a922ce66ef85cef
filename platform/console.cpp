/*
 * Keeps the screen as cells in memory and connects it to the backend that shows it. Writes go to
 * the active page and raise version_, and the backend is told to show the result through Present.
 * Input comes back the other way: PollEvent and WaitEvent first give a pending ending signal its
 * turn, then present, then ask the backend. The console and its backend are single objects shared
 * by the whole program through Con() and Out().
 */
#include "platform/console.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/ending_signals.h"
#include "platform/headless.h"

namespace plat {

InputEvent KeyEvent(uint8_t ch) {
    InputEvent e;
    e.type = InputEvent::Type::Key;
    e.ch = ch;
    return e;
}

InputEvent ExtendedKeyEvent(uint8_t scan, bool shift) {
    InputEvent e;
    e.type = InputEvent::Type::Key;
    e.ch = 0;
    e.scan = scan;
    e.shift = shift;
    return e;
}

InputEvent MouseEvent(int row, int col, int buttons, int kind) {
    InputEvent e;
    e.type = InputEvent::Type::Mouse;
    e.row = row;
    e.col = col;
    e.buttons = buttons;
    e.kind = kind;
    return e;
}

void Backend::Sleep(int64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void Console::SetSize(int rows, int cols) {
    rows_ = std::max(1, rows);
    cols_ = std::max(1, cols);
    // Both pages are resized together, since the cell index is computed from one shared rows_ and
    // cols_ whichever page is active.
    for (auto& p : pages_) p.assign(static_cast<size_t>(rows_ * cols_), Cell{});
    // Write computes its index straight from the cursor, so the cursor must lie inside the new
    // size.
    curRow_ = std::min(curRow_, rows_);
    curCol_ = std::min(curCol_, cols_);
    ++version_;
}

Cell Console::Get(int row, int col) const {
    if (row < 1 || row > rows_ || col < 1 || col > cols_) return Cell{};
    return Page()[static_cast<size_t>((row - 1) * cols_ + (col - 1))];
}

void Console::Put(int row, int col, Cell c) {
    if (row < 1 || row > rows_ || col < 1 || col > cols_) return;
    Page()[static_cast<size_t>((row - 1) * cols_ + (col - 1))] = c;
    ++version_;
}

void Console::PutText(int row, int col, std::string_view text, uint8_t attr) {
    if (text.empty()) return;
    // One running index lets text continue on the next row. With 80 columns, three characters put
    // at row 1, column 79 go to indexes 78, 79 and 80, the last being row 2, column 1.
    long idx = static_cast<long>(row - 1) * cols_ + (col - 1);
    long total = static_cast<long>(rows_) * cols_;
    auto& p = Page();
    for (char c : text) {
        if (idx >= total) break;
        // Text that starts before the first cell loses only its leading part.
        if (idx >= 0) p[static_cast<size_t>(idx)] = Cell{static_cast<uint8_t>(c), attr};
        ++idx;
    }
    ++version_;
}

void Console::FillRow(int row, uint8_t ch, uint8_t attr) {
    if (row < 1 || row > rows_) return;
    auto& p = Page();
    std::fill_n(p.begin() + (row - 1) * cols_, cols_, Cell{ch, attr});
    ++version_;
}

void Console::Clear(uint8_t attr) {
    std::fill(Page().begin(), Page().end(), Cell{' ', attr});
    ++version_;
}

std::vector<Cell> Console::Capture() const { return Page(); }

void Console::Restore(const std::vector<Cell>& cells) {
    auto& p = Page();
    // The shorter length bounds the copy, so cells captured at another console size cannot run
    // past the page.
    std::copy_n(cells.begin(), std::min(cells.size(), p.size()), p.begin());
    ++version_;
}

void Console::SetCursor(int row, int col) {
    curRow_ = std::clamp(row, 1, rows_);
    curCol_ = std::clamp(col, 1, cols_);
    ++version_;
}

void Console::Write(std::string_view text) {
    auto& p = Page();
    for (char c : text) {
        if (curRow_ > rows_) break;
        p[static_cast<size_t>((curRow_ - 1) * cols_ + (curCol_ - 1))] = Cell{static_cast<uint8_t>(c), textAttr_};
        // At the last cell the cursor stays where it is, so the next Write begins by overwriting
        // that cell.
        if (curCol_ < cols_) {
            ++curCol_;
        } else if (curRow_ < rows_) {
            curCol_ = 1;
            ++curRow_;
        } else {
            break;  // the last cell never scrolls the console
        }
    }
    ++version_;
}

// Any number other than 2 selects page 1. The version is left alone because the visible page has
// not changed.
void Console::SetActivePage(int page) { active_ = page == 2 ? 2 : 1; }

void Console::SetVisiblePage(int page) {
    visible_ = page == 2 ? 2 : 1;
    ++version_;
}

void Console::CopyPage(int from, int to) {
    pages_[to == 2 ? 1 : 0] = pages_[from == 2 ? 1 : 0];
    ++version_;
}

const std::vector<Cell>& Console::PageCells(int page) const { return pages_[page == 2 ? 1 : 0]; }

void Console::SetTitle(const std::string& t) {
    title_ = t;
    // Without this test, setting a title early would make Out() create the default headless
    // backend.
    if (HasBackend()) Out().SetTitle(t);
}

std::string Console::RowBytes(int row) const {
    std::string s;
    for (int c = 1; c <= cols_; ++c) s += static_cast<char>(Get(row, c).ch);
    return s;
}

std::string Console::RowText(int row) const { return Cp437ToUtf8(RowBytes(row)); }

// ---- the one console and its backend --------------------------------------

namespace {
Console gConsole;
std::unique_ptr<Backend> gBackend;
// Stays false for the backend that Out() makes on first use, so InitConsoleTools can still install
// another one later.
bool gBackendChosen = false;
}  // namespace

Console& Con() { return gConsole; }

Backend& Out() {
    if (!gBackend) gBackend = std::make_unique<HeadlessBackend>();
    return *gBackend;
}

void SetBackend(std::unique_ptr<Backend> b) {
    // The old backend is shut down before the assignment destroys it. Passing null leaves no
    // backend chosen, and Out() makes a headless one again when needed.
    if (gBackend) gBackend->Shutdown();
    gBackend = std::move(b);
    gBackendChosen = gBackend != nullptr;
}

bool HasBackend() { return gBackend != nullptr; }

bool HasChosenBackend() { return gBackendChosen; }

bool NonInteractiveRun() { return gBackend && gBackend->NonInteractiveRun(); }

void Present() { Out().Present(); }

bool PollEvent(InputEvent& ev) {
    ActOnEndingSignal();
    Out().Present();
    return Out().Poll(ev);
}

InputEvent WaitEvent() {
    ActOnEndingSignal();
    // The action may itself come to a wait. ActOnEndingSignal does nothing then, as the action is
    // already running, and Esc (27) is returned without asking the backend.
    if (EndingSignalActing()) return KeyEvent(27);
    Out().Present();
    return Out().Wait();
}

void FlushEvents() { Out().Flush(); }

void Beep() { Out().Beep(); }

std::string TerminalTooSmallText(int needRows, int needCols, int rows, int cols) {
    return "The terminal is too small: the game needs at least " + std::to_string(needCols) + " columns and " +
           std::to_string(needRows) + " rows, this one has " + std::to_string(cols) + " columns and " +
           std::to_string(rows) + " rows.";
}

}  // namespace plat
