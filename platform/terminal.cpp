#include "platform/terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string_view>
#include <vector>

#include "platform/addons.h"
#include "platform/ending_signals.h"
#include "platform/process.h"

namespace plat {

namespace {

// The one terminal: the signal handlers and the exit hook must reach it.
SCREEN* gScreen = nullptr;
volatile sig_atomic_t gActive = 0;
volatile sig_atomic_t gTitlePushed = 0;
// Set on every SIGWINCH, even when the size is back to what it was by the
// time the program looks: the terminal may have lost cells meanwhile.
volatile sig_atomic_t gResized = 0;
bool gAtExitHooked = false;
constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction gOldActions[3];
struct sigaction gOldResizeAction;

constexpr char kTitlePush[] = "\033[22;0t";
constexpr char kTitlePop[] = "\033[23;0t";

void WriteRaw(std::string_view s) {
    while (!s.empty()) {
        ssize_t w = ::write(STDOUT_FILENO, s.data(), s.size());
        if (w <= 0) return;
        s.remove_prefix(static_cast<size_t>(w));
    }
}

void RestoreNow() {
    if (!gActive) return;
    gActive = 0;
    if (!isendwin()) endwin();
    if (gTitlePushed) {
        gTitlePushed = 0;
        WriteRaw(kTitlePop);
    }
}

void OnFatalSignal(int sig) {
    if (DeferEndingSignal(sig)) return;  // the program saves its run first
    RestoreNow();
    signal(sig, SIG_DFL);
    raise(sig);  // delivered with its default action once the handler returns
}

void RestoreAtExit() { RestoreNow(); }

void OnResize(int) { gResized = 1; }

// Ours, not ncurses' own: ncurses only reports a size that differs from the
// one it saw last. SA_RESTART keeps reads and writes elsewhere from failing
// on a resize.
void CatchResize() {
    struct sigaction sa {};
    sa.sa_handler = OnResize;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGWINCH, &sa, &gOldResizeAction);
}

void ReleaseSignals() {
    for (size_t i = 0; i < std::size(kFatalSignals); ++i) sigaction(kFatalSignals[i], &gOldActions[i], nullptr);
    sigaction(SIGWINCH, &gOldResizeAction, nullptr);
}

int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// CGA colour order (black, blue, green, cyan, red, magenta, brown, gray) to
// the terminal's order, where blue and red, cyan and brown trade places.
constexpr short kTermColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short TermColor16(int cga) { return static_cast<short>(kTermColor[cga & 7] + (cga >= 8 ? 8 : 0)); }

bool XtermLikeTerminal() {
    const char* t = std::getenv("TERM");
    if (!t) return false;
    std::string_view term = t;
    for (std::string_view p : {"xterm", "rxvt", "urxvt", "alacritty", "kitty", "foot", "wezterm", "gnome", "konsole",
                               "vte", "tmux", "screen", "putty", "st-"})
        if (term.substr(0, p.size()) == p) return true;
    return term == "st";
}

enum class ReadResult { Nothing, Event, Ignored };

class TerminalBackend final : public Backend {
public:
    ~TerminalBackend() override { Shutdown(); }
    bool Start(std::string& error);

    void Present() override;
    bool Poll(InputEvent& ev) override;
    InputEvent Wait() override;
    void Beep() override {
        if (gActive && !suspended_) beep();
    }
    void Sleep(int64_t ms) override;
    void SetTitle(const std::string& title) override;
    void Suspend() override;
    void Resume() override;
    bool Interactive() const override { return true; }
    bool TerminalSize(int& rows, int& cols) const override;
    void Shutdown() override;
    int PictureColours() const override { return pictureColours_; }

private:
    struct Look {
        attr_t attrs = A_NORMAL;
        short pair = 0;
    };
    void SetUpColours();
    void SetUpGlyphs();
    void TakeTerminalSize();
    void ShowTooSmall(int rows, int cols, int th, int tw);
    std::vector<bool> ComposePictures(int rows, int cols, bool fits);
    void PaintPictureRows(const std::vector<bool>& rows, int cursorY, int cursorX);
    void EnableMouse();
    ReadResult Read(int timeoutMs, InputEvent& ev);
    bool MapChar(wint_t wch, InputEvent& ev) const;
    bool MapFunctionKey(wint_t key, InputEvent& ev) const;
    bool MapMouse(InputEvent& ev);

    Look looks_[256];
    wchar_t glyphs_[256] = {};
    std::vector<Cell> shown_;                          // what was last drawn, for the row damage test
    std::vector<PictureCell> picture_, shownPicture_;  // picture cells now and as last drawn (ch 0: text)
    uint64_t pictureVersion_ = 0;
    int pictureColours_ = 0;
    std::vector<cchar_t> line_;
    int shownRows_ = 0, shownCols_ = 0, offRow_ = 0, offCol_ = 0;
    bool full_ = true, suspended_ = false, tooSmall_ = false;
    uint64_t version_ = 0;
    int curRow_ = -1, curCol_ = -1, curSize_ = -1, cursorMode_ = -1;
    bool curVisible_ = false;
    ClickTimer clicks_;
};

bool TerminalBackend::Start(std::string& error) {
    // ncurses draws Unicode only under a UTF-8 character type; only LC_CTYPE
    // changes, so number formatting stays the C locale's.
    const char* loc = std::setlocale(LC_CTYPE, "");
    if (!loc || std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");

    // Installed before ncurses starts, so it keeps ours instead of its own.
    struct sigaction sa {};
    sa.sa_handler = OnFatalSignal;
    sigemptyset(&sa.sa_mask);
    for (size_t i = 0; i < std::size(kFatalSignals); ++i) sigaction(kFatalSignals[i], &sa, &gOldActions[i]);
    CatchResize();

    set_escdelay(25);
    gScreen = newterm(nullptr, stdout, stdin);
    if (!gScreen) {
        const char* t = std::getenv("TERM");
        error = std::string("This terminal (TERM=") + (t ? t : "") + ") cannot be used for the game's screen.";
        ReleaseSignals();
        return false;
    }
    gActive = 1;
    if (!gAtExitHooked) {
        gAtExitHooked = true;
        std::atexit(RestoreAtExit);
    }
    cbreak();  // Ctrl-C still raises SIGINT
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    // No scrolling of lines to reuse them: picture cells are written past
    // ncurses, and a line it moved would take stale cells with it.
    idlok(stdscr, FALSE);
    set_escdelay(25);
    SetUpColours();
    SetUpGlyphs();
    EnableMouse();
    return true;
}

void TerminalBackend::SetUpColours() {
    bool colour = has_colors() && start_color() == OK;
    int mode = 0;  // 16 colours, 8 colours with bold for the bright ones, or none
    if (colour) {
        assume_default_colors(COLOR_BLACK, COLOR_BLACK);  // pair 0 is black on black, like attribute 0
        if (COLORS >= 16 && COLOR_PAIRS >= 256)
            mode = 16;
        else if (COLORS >= 8 && COLOR_PAIRS >= 64)
            mode = 8;
    }
    // Pictures need at least the 256-colour palette; 24-bit colour is used
    // where the terminal announces it.
    if (colour && COLORS >= 256) {
        const char* ct = std::getenv("COLORTERM");
        const std::string_view announced = ct ? ct : "";
        pictureColours_ = (announced == "truecolor" || announced == "24bit") ? kTrueColour : 256;
    }
    for (int a = 0; a < 256; ++a) {
        int fg = a & 15, bg = a >> 4;
        Look& l = looks_[a];
        if (mode == 16) {
            l.pair = static_cast<short>(a);
            if (a > 0) init_pair(l.pair, TermColor16(fg), TermColor16(bg));
        } else if (mode == 8) {
            l.pair = static_cast<short>((fg & 7) + 8 * (bg & 7));
            if (l.pair > 0 && fg < 8 && bg < 8) init_pair(l.pair, kTermColor[fg], kTermColor[bg]);
            l.attrs = fg >= 8 ? A_BOLD : A_NORMAL;
        } else {
            l.attrs = (bg != 0 ? A_REVERSE : A_NORMAL) | (fg >= 8 ? A_BOLD : A_NORMAL);
        }
    }
}

void TerminalBackend::SetUpGlyphs() {
    for (int c = 0; c < 256; ++c) {
        auto w = static_cast<wchar_t>(Cp437ToUnicode(static_cast<uint8_t>(c)));
        glyphs_[c] = wcwidth(w) == 1 ? w : L'?';  // a glyph that does not take one cell would shift the row
    }
}

void TerminalBackend::EnableMouse() {
    mouseinterval(0);  // presses and releases as they come; double clicks are timed here
    mousemask(
        BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON2_PRESSED | BUTTON2_RELEASED | BUTTON3_PRESSED | BUTTON3_RELEASED,
        nullptr);
}

void TerminalBackend::TakeTerminalSize() {
    gResized = 0;
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) resize_term(ws.ws_row, ws.ws_col);
    full_ = true;
}

// The console is never drawn cut: the terminal says what it needs instead,
// and the game goes on in the model until the terminal is large enough.
void TerminalBackend::ShowTooSmall(int rows, int cols, int th, int tw) {
    werase(stdscr);
    clearok(curscr, TRUE);
    const Look& l = looks_[7];
    wattr_set(stdscr, l.attrs, l.pair, nullptr);
    const std::string text = TerminalTooSmallText(rows, cols, th, tw);
    std::string_view rest = text;
    for (int y = 0; y < th && !rest.empty(); ++y) {
        size_t take = rest.size();
        if (take > static_cast<size_t>(tw)) {
            size_t space = rest.rfind(' ', static_cast<size_t>(tw));
            take = space == std::string_view::npos || space == 0 ? static_cast<size_t>(tw) : space;
        }
        mvwaddnstr(stdscr, y, 0, rest.data(), static_cast<int>(take));
        rest.remove_prefix(take);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    }
    wattr_set(stdscr, A_NORMAL, 0, nullptr);
    curs_set(0);
    cursorMode_ = 0;
    wrefresh(stdscr);
    tooSmall_ = true;
    full_ = false;
}

// What each cell of the picture window shows now; rows whose picture cells
// changed since they were last drawn are marked.
std::vector<bool> TerminalBackend::ComposePictures(int rows, int cols, bool fits) {
    const size_t n = static_cast<size_t>(rows) * static_cast<size_t>(cols);
    picture_.assign(n, PictureCell{});
    if (shownPicture_.size() != n) shownPicture_.assign(n, PictureCell{});
    std::vector<bool> changed(static_cast<size_t>(rows), false);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const size_t i = static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c);
            if (fits && pictureColours_ > 0) PictureAt(r + 1, c + 1, picture_[i]);
            if (!(picture_[i] == shownPicture_[i])) changed[static_cast<size_t>(r)] = true;
        }
    }
    shownPicture_ = picture_;
    return changed;
}

// Picture cells are written past ncurses, which holds blanks in those cells:
// its own output of a row can clear them, so every row it drew is painted
// again, and the cursor goes back to where ncurses left it.
void TerminalBackend::PaintPictureRows(const std::vector<bool>& rows, int cursorY, int cursorX) {
    std::string out;
    char buf[64];
    const int cols = shownCols_;
    PictureCell last;
    bool haveLast = false;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        if (!rows[static_cast<size_t>(r)]) continue;
        for (int c = 0; c < cols;) {
            const PictureCell* p =
                &picture_[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)];
            if (p->ch == 0) {
                ++c;
                continue;
            }
            std::snprintf(buf, sizeof buf, "\033[%d;%dH", offRow_ + r + 1, offCol_ + c + 1);
            out += buf;
            for (; c < cols && p->ch != 0; ++c, ++p) {
                if (!haveLast || p->fg != last.fg || p->bg != last.bg || p->indexed != last.indexed) {
                    if (p->indexed)
                        std::snprintf(buf, sizeof buf, "\033[38;5;%u;48;5;%um", p->fg & 255u, p->bg & 255u);
                    else
                        std::snprintf(buf, sizeof buf, "\033[38;2;%u;%u;%u;48;2;%u;%u;%um", (p->fg >> 16) & 255u,
                                      (p->fg >> 8) & 255u, p->fg & 255u, (p->bg >> 16) & 255u, (p->bg >> 8) & 255u,
                                      p->bg & 255u);
                    out += buf;
                    last = *p;
                    haveLast = true;
                }
                AppendUtf8(out, p->ch);
            }
        }
    }
    if (out.empty()) return;
    std::snprintf(buf, sizeof buf, "\033[0m\033[%d;%dH", cursorY + 1, cursorX + 1);
    out += buf;
    WriteRaw(out);
}

void TerminalBackend::Present() {
    if (!gActive || suspended_) return;
    if (gResized) TakeTerminalSize();
    const Console& con = Con();
    int rows = con.Rows(), cols = con.Cols(), th = 0, tw = 0;
    getmaxyx(stdscr, th, tw);
    if (th < rows || tw < cols) {
        if (full_ || !tooSmall_) ShowTooSmall(rows, cols, th, tw);
        return;
    }
    if (tooSmall_) {
        tooSmall_ = false;
        full_ = true;
    }
    bool cursorSame = con.CursorRow() == curRow_ && con.CursorCol() == curCol_ && con.CursorSize() == curSize_ &&
                      con.CursorVisible() == curVisible_;
    const uint64_t pictureVersion = PictureVersion();
    if (!full_ && con.Version() == version_ && cursorSame && pictureVersion == pictureVersion_) return;
    if (rows != shownRows_ || cols != shownCols_) full_ = true;
    if (full_) {
        werase(stdscr);
        shown_.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), Cell{});
        shownPicture_.clear();
        shownRows_ = rows;
        shownCols_ = cols;
        offRow_ = std::max(0, (th - rows) / 2);
        offCol_ = std::max(0, (tw - cols) / 2);
        clearok(curscr, TRUE);
    }
    // Here the terminal holds the whole console (a smaller one was told what
    // size the game needs); after it was too small every picture row is new.
    const std::vector<bool> pictureRows = ComposePictures(rows, cols, th >= rows && tw >= cols);
    std::vector<bool> paint(static_cast<size_t>(rows), false);
    const std::vector<Cell>& page = con.PageCells(con.VisiblePage());
    line_.resize(static_cast<size_t>(cols));
    int width = std::min(cols, tw - offCol_);
    for (int r = 0; r < rows && page.size() >= shown_.size(); ++r) {
        auto first = page.begin() + static_cast<long>(r) * cols;
        auto last = shown_.begin() + static_cast<long>(r) * cols;
        const bool pictureChanged = pictureRows[static_cast<size_t>(r)];
        if (!full_ && !pictureChanged && std::equal(first, first + cols, last)) continue;
        std::copy(first, first + cols, last);
        if (offRow_ + r >= th || width <= 0) continue;
        bool hasPicture = false;
        for (int c = 0; c < width; ++c) {
            const bool picture =
                picture_[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)].ch != 0;
            const Cell cell = picture ? Cell{' ', 0} : first[c];
            hasPicture = hasPicture || picture;
            const Look& l = looks_[cell.attr];
            wchar_t wch[2] = {glyphs_[cell.ch], L'\0'};
            setcchar(&line_[static_cast<size_t>(c)], wch, l.attrs, l.pair, nullptr);
        }
        mvwadd_wchnstr(stdscr, offRow_ + r, offCol_, line_.data(), width);
        // ncurses does not know what the picture left on the terminal.
        if (pictureChanged) wredrawln(stdscr, offRow_ + r, 1);
        paint[static_cast<size_t>(r)] = hasPicture;
    }
    full_ = false;
    version_ = con.Version();
    pictureVersion_ = pictureVersion;

    curRow_ = con.CursorRow();
    curCol_ = con.CursorCol();
    curSize_ = con.CursorSize();
    curVisible_ = con.CursorVisible();
    int y = offRow_ + curRow_ - 1, x = offCol_ + curCol_ - 1;
    bool inside = y < th && x < tw;
    int mode = (curVisible_ && inside) ? (curSize_ >= 100 ? 2 : 1) : 0;
    if (mode != cursorMode_) {
        curs_set(mode);
        cursorMode_ = mode;
    }
    wmove(stdscr, inside ? y : 0, inside ? x : 0);
    wrefresh(stdscr);
    PaintPictureRows(paint, inside ? y : 0, inside ? x : 0);
}

// A resize during a pause of the game is drawn at once, not after it.
void TerminalBackend::Sleep(int64_t ms) {
    timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR)
        if (gResized) Present();
}

ReadResult TerminalBackend::Read(int timeoutMs, InputEvent& ev) {
    if (!gActive || suspended_) return ReadResult::Nothing;
    if (gResized) Present();  // a wait repaints a resized terminal too
    wtimeout(stdscr, timeoutMs);
    wint_t wch = 0;
    int rc = wget_wch(stdscr, &wch);
    if (rc == ERR) return ReadResult::Nothing;
    if (rc == KEY_CODE_YES) {
        if (wch == KEY_RESIZE) {
            full_ = true;
            Present();
            return ReadResult::Ignored;
        }
        if (wch == KEY_MOUSE) return MapMouse(ev) ? ReadResult::Event : ReadResult::Ignored;
        return MapFunctionKey(wch, ev) ? ReadResult::Event : ReadResult::Ignored;
    }
    return MapChar(wch, ev) ? ReadResult::Event : ReadResult::Ignored;
}

bool TerminalBackend::MapChar(wint_t wch, InputEvent& ev) const {
    if (wch == L'\n' || wch == L'\r') {
        ev = KeyEvent(13);
    } else if (wch == 127 || wch == 8) {
        ev = KeyEvent(8);
    } else if (wch < 128) {
        ev = KeyEvent(static_cast<uint8_t>(wch));
    } else {
        // A typed character outside ASCII becomes its CP437 byte when it has one.
        for (int c = 128; c < 256; ++c)
            if (static_cast<wint_t>(Cp437ToUnicode(static_cast<uint8_t>(c))) == wch) {
                ev = KeyEvent(static_cast<uint8_t>(c));
                return true;
            }
        return false;
    }
    return true;
}

bool TerminalBackend::MapFunctionKey(wint_t key, InputEvent& ev) const {
    int k = static_cast<int>(key);
    if (k >= KEY_F(1) && k <= KEY_F(10)) {
        ev = ExtendedKeyEvent(static_cast<uint8_t>(59 + (k - KEY_F(1))));
        return true;
    }
    uint8_t scan = 0;
    switch (k) {
        case KEY_ENTER: ev = KeyEvent(13); return true;
        case KEY_BACKSPACE: ev = KeyEvent(8); return true;
        case KEY_BTAB: ev = ExtendedKeyEvent(15, true); return true;
        case KEY_HOME:
        case KEY_A1: scan = 71; break;
        case KEY_UP: scan = 72; break;
        case KEY_PPAGE:
        case KEY_A3: scan = 73; break;
        case KEY_LEFT: scan = 75; break;
        case KEY_RIGHT: scan = 77; break;
        case KEY_END:
        case KEY_C1: scan = 79; break;
        case KEY_DOWN: scan = 80; break;
        case KEY_NPAGE:
        case KEY_C3: scan = 81; break;
        case KEY_IC: scan = 82; break;
        case KEY_DC: scan = 83; break;
        default: return false;
    }
    ev = ExtendedKeyEvent(scan);
    return true;
}

bool TerminalBackend::MapMouse(InputEvent& ev) {
    MEVENT me;
    if (getmouse(&me) != OK || tooSmall_) return false;  // no cell of the console is shown
    int row = me.y - offRow_ + 1, col = me.x - offCol_ + 1;
    bool inside = row >= 1 && row <= shownRows_ && col >= 1 && col <= shownCols_;
    mmask_t b = me.bstate;
    int button = (b & (BUTTON1_PRESSED | BUTTON1_CLICKED))   ? 1
                 : (b & (BUTTON3_PRESSED | BUTTON3_CLICKED)) ? 2
                 : (b & (BUTTON2_PRESSED | BUTTON2_CLICKED)) ? 4
                                                             : 0;
    if (button != 0) {
        if (!inside) return false;
        ev = MouseEvent(row, col, button, clicks_.OnPress(button, row, col, SteadyMs()));
        return true;
    }
    if (b & (BUTTON1_RELEASED | BUTTON2_RELEASED | BUTTON3_RELEASED)) {
        // A release outside still ends a hold, at the nearest cell.
        ev = MouseEvent(std::clamp(row, 1, std::max(1, shownRows_)), std::clamp(col, 1, std::max(1, shownCols_)), 0,
                        kMouseRelease);
        return true;
    }
    return false;
}

bool TerminalBackend::Poll(InputEvent& ev) {
    for (;;) {
        ReadResult r = Read(0, ev);
        if (r == ReadResult::Event) return true;
        if (r == ReadResult::Nothing) return false;
    }
}

InputEvent TerminalBackend::Wait() {
    InputEvent ev;
    for (;;) {
        ReadResult r = Read(250, ev);
        if (r == ReadResult::Event) return ev;
        if (r == ReadResult::Nothing) {
            ReapChildren();
            ActOnEndingSignal();
        }
    }
}

void TerminalBackend::SetTitle(const std::string& title) {
    if (!gActive || !XtermLikeTerminal()) return;
    std::string clean;
    for (char c : title) {
        auto u = static_cast<uint8_t>(c);
        if (u >= 0x20 && u != 0x7F) AppendUtf8(clean, Cp437ToUnicode(u));  // no control character gets through
    }
    if (!gTitlePushed) {
        gTitlePushed = 1;
        WriteRaw(kTitlePush);
    }
    WriteRaw("\033]2;" + clean + "\007");
}

void TerminalBackend::Suspend() {
    if (!gActive || suspended_) return;
    def_prog_mode();
    endwin();
    suspended_ = true;
}

void TerminalBackend::Resume() {
    if (!gActive || !suspended_) return;
    suspended_ = false;
    reset_prog_mode();
    EnableMouse();
    cursorMode_ = -1;
    full_ = true;
    Present();
}

bool TerminalBackend::TerminalSize(int& rows, int& cols) const {
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        rows = ws.ws_row;
        cols = ws.ws_col;
        return true;
    }
    if (!gActive) return false;
    getmaxyx(stdscr, rows, cols);
    return rows > 0 && cols > 0;
}

void TerminalBackend::Shutdown() {
    RestoreNow();
    if (gScreen) {
        delscreen(gScreen);
        gScreen = nullptr;
        ReleaseSignals();
    }
}

}  // namespace

int ClickTimer::OnPress(int buttons, int row, int col, int64_t nowMs) {
    if (armed_ && buttons == buttons_ && row == row_ && col == col_ && nowMs - at_ <= kDoubleClickMs) {
        armed_ = false;
        return kMouseDoubleClick;
    }
    armed_ = true;
    buttons_ = buttons;
    row_ = row;
    col_ = col;
    at_ = nowMs;
    return kMousePress;
}

bool StdioIsTerminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

std::unique_ptr<Backend> MakeTerminalBackend(std::string& error) {
    if (gScreen) {
        error = "The terminal is already in use.";
        return nullptr;
    }
    auto b = std::make_unique<TerminalBackend>();
    if (!b->Start(error)) return nullptr;
    return b;
}

void RestoreTerminal() { RestoreNow(); }

}  // namespace plat
