// The console model: the single source of truth for what is on the screen.
//
// A buffer of rows x cols cells, each a code-page-437 character byte and an
// attribute byte (foreground + 16 x background, CGA colour order), with a
// cursor, a window title and two pages. Callers read cells back from here,
// never from the terminal. A backend (terminal or headless) presents the
// visible page and supplies input events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 7;
    bool operator==(const Cell&) const = default;
};

// An input event. A key is one byte (ch), or for an extended key ch 0 and a
// scan code. A mouse event has a 1-based cell position, the button state and
// its kind.
struct InputEvent {
    enum class Type : uint8_t { Key, Mouse };
    Type type = Type::Key;
    uint8_t ch = 0;      // key byte; 0 for an extended key
    uint8_t scan = 0;    // scan code of an extended key
    bool shift = false;  // Shift held (Tab)
    int row = 0, col = 0;
    int buttons = 0;  // bit 0 left, bit 1 right; 0 on a release
    int kind = 0;     // kMousePress, kMouseDoubleClick or kMouseRelease
    bool IsKey() const { return type == Type::Key; }
    bool IsMouse() const { return type == Type::Mouse; }
    bool IsExtended() const { return type == Type::Key && ch == 0; }
};
constexpr int kMousePress = 0;
constexpr int kMouseDoubleClick = 2;
constexpr int kMouseRelease = 3;

InputEvent KeyEvent(uint8_t ch);
InputEvent ExtendedKeyEvent(uint8_t scan, bool shift = false);
InputEvent MouseEvent(int row, int col, int buttons = 1, int kind = kMousePress);

// Thrown by a wait when a test's input script has run out, so tests never hang.
struct InputScriptExhausted : std::exception {
    const char* what() const noexcept override { return "input script exhausted"; }
};

// Presentation and input. The console calls Present before every wait, poll
// and sleep, so the screen a person sees is always current when input is read.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void Present() = 0;
    virtual bool Poll(InputEvent& ev) = 0;  // without waiting
    virtual InputEvent Wait() = 0;          // until an event arrives
    // Discards every pending event.
    virtual void Flush() {
        InputEvent ev;
        while (Poll(ev)) {}
    }
    virtual void Beep() = 0;
    // A real pause of the program (the virtual clock never gets here).
    virtual void Sleep(int64_t ms);
    virtual void SetTitle(const std::string& title) = 0;
    virtual void Suspend() {}  // give the terminal to a child program
    virtual void Resume() {}   // take it back and redraw
    virtual bool Interactive() const = 0;
    // A run whose standard input or output is not a terminal: waits are
    // answered with Esc and message box texts go to standard error.
    virtual bool NonInteractiveRun() const { return false; }
    // Size of the terminal that shows the console, when there is one.
    virtual bool TerminalSize(int& rows, int& cols) const {
        (void)rows;
        (void)cols;
        return false;
    }
    virtual void Shutdown() {}
    // Colours a picture can be drawn in: 0 when pictures cannot be shown,
    // 256, or kTrueColour.
    virtual int PictureColours() const { return 0; }
};
inline constexpr int kTrueColour = 1 << 24;

class Console {
public:
    // Size of the console (every page); contents are cleared to blanks in attribute 7.
    void SetSize(int rows, int cols);
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }

    // Cells of the active page, 1-based; out-of-range reads give a blank, writes are dropped.
    Cell Get(int row, int col) const;
    void Put(int row, int col, Cell c);
    // Stores text from (row, col) onward, continuing on the next row past the
    // right edge; nothing past the last cell.
    void PutText(int row, int col, std::string_view text, uint8_t attr);
    void FillRow(int row, uint8_t ch, uint8_t attr);
    void Clear(uint8_t attr = 7);

    // The whole active page and rectangles of it (row-major).
    std::vector<Cell> Capture() const;
    void Restore(const std::vector<Cell>& cells);

    // Cursor and the colour of ordinary output.
    void SetCursor(int row, int col);
    int CursorRow() const { return curRow_; }
    int CursorCol() const { return curCol_; }
    void SetCursorSize(int size) { curSize_ = size; }
    int CursorSize() const { return curSize_; }
    void SetCursorVisible(bool v) { curVisible_ = v; }
    bool CursorVisible() const { return curVisible_; }
    void SetTextAttr(uint8_t attr) { textAttr_ = attr; }
    uint8_t TextAttr() const { return textAttr_; }
    // Ordinary output at the cursor in the current colour; wraps at the row's
    // end and never scrolls (writing stops after the last cell).
    void Write(std::string_view text);

    // Pages 1 and 2: writes go to the active page, the visible page is shown.
    void SetActivePage(int page);
    void SetVisiblePage(int page);
    int ActivePage() const { return active_; }
    int VisiblePage() const { return visible_; }
    void CopyPage(int from, int to);
    const std::vector<Cell>& PageCells(int page) const;

    void SetTitle(const std::string& t);
    const std::string& Title() const { return title_; }

    // Row text as UTF-8 (for tests and diagnostics).
    std::string RowText(int row) const;
    // Row as its CP437 bytes.
    std::string RowBytes(int row) const;

    // Bumped by every change; backends use it to skip idle presents.
    uint64_t Version() const { return version_; }

private:
    std::vector<Cell>& Page() { return pages_[static_cast<size_t>(active_ - 1)]; }
    const std::vector<Cell>& Page() const { return pages_[static_cast<size_t>(active_ - 1)]; }
    int rows_ = 25, cols_ = 80;
    std::vector<Cell> pages_[2] = {std::vector<Cell>(25 * 80), std::vector<Cell>(25 * 80)};
    int active_ = 1, visible_ = 1;
    int curRow_ = 1, curCol_ = 1, curSize_ = 25;
    bool curVisible_ = true;
    uint8_t textAttr_ = 7;
    std::string title_;
    uint64_t version_ = 0;
};

// The program's one console and its backend.
Console& Con();
Backend& Out();
void SetBackend(std::unique_ptr<Backend> b);
bool HasBackend();
// True once a backend was installed with SetBackend (not merely made on first use).
bool HasChosenBackend();
bool NonInteractiveRun();

// Input through the backend (Present first).
bool PollEvent(InputEvent& ev);
InputEvent WaitEvent();
void FlushEvents();
void Present();
void Beep();

// What a person is told when the terminal is smaller than the console needs
// (rows x cols) and is rows x cols itself.
std::string TerminalTooSmallText(int needRows, int needCols, int rows, int cols);

// CP437 <-> Unicode.
char32_t Cp437ToUnicode(uint8_t ch);
std::string Cp437ToUtf8(std::string_view bytes);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace plat
