/*
 * Shows a text file full screen and moves through it by key or by clicks on the key bar in the
 * bottom row. A Viewer opens the file and counts its lines before the first draw, then waits for
 * events, turns each into an Action, carries it out and redraws. ViewedFile keeps the offset of
 * each block but the text of only one, so a long file needs little memory and a jump needs one
 * seek. Printing and saving close the file for the time another user needs it.
 */
#include "screen/text_viewer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/files_programs.h"
#include "screen/formatting.h"
#include "screen/forms.h"
#include "screen/input.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr int32_t kKeyBarAttr = 112;
constexpr int64_t kRepeatFirstMs = 200, kRepeatMs = 180;

// The viewed file: its line count and where each block of lines starts, and
// the one block held in memory.
class ViewedFile {
public:
    explicit ViewedFile(std::string path) : path_(std::move(path)) {}
    ~ViewedFile() { Close(); }
    ViewedFile(const ViewedFile&) = delete;
    ViewedFile& operator=(const ViewedFile&) = delete;

    // Binary mode keeps the offsets from ftell true byte positions and lets ReadLine see the CR
    // characters. Clearing loaded_ makes the next Line read its block from disk again; the line
    // count and block starts of the last Count stay in use.
    bool Open() {
        Close();
        f_ = std::fopen(path_.c_str(), "rb");
        loaded_ = 0;
        return f_ != nullptr;
    }
    // Clearing f_ makes a second Close harmless, which the destructor relies on after Run has
    // closed the file.
    void Close() {
        if (f_) std::fclose(f_);
        f_ = nullptr;
    }

    // Counts the lines once and records where each block begins.
    void Count() {
        starts_.assign(1, 0);
        lines_ = 0;
        limitExceeded_ = false;
        if (!f_) return;
        std::fseek(f_, 0, SEEK_SET);
        std::string line;
        while (ReadLine(line)) {
            ++lines_;
            if (lines_ % ViewerBlockLines != 0) continue;
            const int64_t at = std::ftell(f_);
            // The table is full after 1000 x 815 = 815,000 lines. One more read only finds out
            // whether text follows; that line is not counted.
            if (static_cast<int32_t>(starts_.size()) == ViewerMaxBlocks) {
                limitExceeded_ = ReadLine(line);
                break;
            }
            starts_.push_back(at);
        }
        loaded_ = 0;
    }

    int64_t Lines() const { return lines_; }
    bool LimitExceeded() const { return limitExceeded_; }

    // Line n (1-based); the block holding it is read first when needed.
    const std::string& Line(int64_t n) {
        const auto block = static_cast<int32_t>((n - 1) / ViewerBlockLines) + 1;
        if (block != loaded_) Load(block);
        const auto i = static_cast<size_t>((n - 1) % ViewerBlockLines);
        return i < block_.size() ? block_[i] : empty_;
    }

    void Release() {
        block_.clear();
        block_.shrink_to_fit();
        loaded_ = 0;
    }

private:
    // loaded_ is set before anything can fail, so a block that cannot be read is not tried again
    // for every row of the screen; its lines come back empty.
    void Load(int32_t block) {
        block_.clear();
        loaded_ = block;
        if (!f_ || block < 1 || block > static_cast<int32_t>(starts_.size())) return;
        if (std::fseek(f_, static_cast<long>(starts_[static_cast<size_t>(block - 1)]), SEEK_SET) != 0) return;
        std::string line;
        while (static_cast<int32_t>(block_.size()) < ViewerBlockLines && ReadLine(line)) block_.push_back(line);
    }

    // One line ending in CR LF, LF or CR, cut to the line width.
    bool ReadLine(std::string& line) {
        line.clear();
        int c = std::getc(f_);
        // Only an end of file before the first character means there is no line; a last line
        // without a line ending still counts.
        if (c == EOF) return false;
        while (c != EOF && c != '\n' && c != '\r') {
            // Characters past the width are read and dropped, so that the next call starts at the
            // next line and not in the rest of this one.
            if (static_cast<int32_t>(line.size()) < ViewerLineWidth) line += static_cast<char>(c);
            c = std::getc(f_);
        }
        if (c == '\r') {
            // A lone CR ends a line too, so the character after it is put back unless it is the LF
            // of the same ending. The offsets Count records therefore point at the first character
            // of a line.
            const int next = std::getc(f_);
            if (next != '\n' && next != EOF) std::ungetc(next, f_);
        }
        return true;
    }

    std::string path_;
    std::FILE* f_ = nullptr;
    std::vector<int64_t> starts_;
    int64_t lines_ = 0;
    bool limitExceeded_ = false;
    // Number of the block in block_, from 1; 0 means that none is loaded.
    int32_t loaded_ = 0;
    std::vector<std::string> block_;
    // Lets Line return a reference even when the block has no such line.
    const std::string empty_;
};

enum class Action { None, Close, PageDown, PageUp, LineDown, LineUp, Left, Right, Top, Bottom, Print, SaveAs };

// The moves that go on while the mouse button is held. Top and Bottom would gain nothing from it,
// and Print and SaveAs must run once for each click.
bool Repeats(Action a) {
    return a == Action::PageDown || a == Action::PageUp || a == Action::LineDown || a == Action::LineUp ||
           a == Action::Left || a == Action::Right;
}

std::string BaseName(std::string_view fileName) {
    const size_t at = fileName.find_last_of("\\/");
    return std::string(at == std::string_view::npos ? fileName : fileName.substr(at + 1));
}

// The bar is built with default characters, and the glyphs that are set then replace them at fixed
// columns, counted from 1. Text added or removed before column 37 moves those places, so the table
// must change with it.
std::string KeyBar(std::string_view fileName) {
    const auto& g = ConfigSettings;
    std::string bar = "[X]:Close [" + Chr(30) + " " + Chr(31) +
                      "]:PageUp/Dn  [< >] [u d] [T]op [B]ot [P]rint [S]aveAs " + Chr(195) + BaseName(fileName);
    const std::pair<size_t, const std::string*> glyphs[] = {
        {2, &GlyphClose},    {12, &g.GlyphUp},      {14, &g.GlyphDown},     {29, &g.GlyphLeft},
        {31, &g.GlyphRight}, {35, &g.GlyphArrowUp}, {37, &g.GlyphArrowDown}};
    for (const auto& [pos, glyph] : glyphs)
        if (!glyph->empty()) bar[pos - 1] = (*glyph)[0];
    return LeftJustify(bar, ScreenLayout.ConsoleCols);
}

class Viewer {
public:
    // path_ is declared before file_ and so copies path before the move empties it.
    Viewer(std::string_view fileName, std::string path) : name_(fileName), path_(path), file_(std::move(path)) {}

    void Run() {
        auto& con = plat::Con();
        // Count needs the open file. If the open failed it leaves 0 lines, and the view shows just
        // the end mark.
        file_.Open();
        file_.Count();
        con.SetCursorVisible(false);
        Draw();
        for (;;) {
            plat::InputEvent ev;
            // An event that ended a held-button repeat was already taken from the queue, so it is
            // handled before waiting for a new one.
            if (pending_) {
                ev = *pending_;
                pending_.reset();
            } else {
                ev = plat::WaitEvent();
            }
            const Action a = ActionOf(ev);
            if (a == Action::Close) break;
            Do(a);
            if (ev.IsMouse() && Repeats(a)) HoldToRepeat(a);
        }
        file_.Close();
        file_.Release();
    }

private:
    int32_t Rows() const { return ScreenLayout.ConsoleRows; }
    int32_t Cols() const { return ScreenLayout.ConsoleCols; }

    void Draw() {
        const auto& C = ColorSet;
        const bool batch = Rows() == 25 && Cols() == 80;
        if (batch) BeginScreenBatch();
        const int64_t count = file_.Lines();
        for (int32_t r = 1; r <= Rows() - 1; ++r) {
            const int64_t n = first_ + r - 1;
            if (n <= count) {
                const std::string& s = file_.Line(n);
                // A line starting with a form feed shows as a page mark. This test and the one for
                // "~" look at the whole line, not the visible part, so they hold when the view is
                // scrolled sideways.
                if (!s.empty() && s[0] == '\f')
                    PrintAt(r, 1, LeftJustify("<New Page>", Cols()), C.NormalAttr);
                else
                    PrintAt(r, 1, LeftJustify(Mid(s, firstCol_, Cols()), Cols()),
                            !s.empty() && s[0] == '~' ? C.InputAttr : C.DimAttr);
            } else if (n == count + 1) {
                const char* end = file_.LimitExceeded() ? "<File Size Limit Exceeded>" : "<End of File>";
                PrintAt(r, 1, LeftJustify(end, Cols()), C.NormalAttr);
            } else {
                // Rows below the end mark are blanked, or text of the previous view would remain
                // there.
                PrintAt(r, 1, Spaces(Cols()), C.DimAttr);
            }
        }
        PrintAt(Rows(), 1, KeyBar(name_), kKeyBarAttr);
        if (batch) EndScreenBatch();
    }

    Action ActionOf(const plat::InputEvent& ev) {
        if (ev.IsMouse()) {
            // The key bar is the viewer's only clickable part.
            if (ev.kind == plat::kMouseRelease || ev.row != Rows()) return Action::None;
            BlinkField(ev.row, ev.col, 1, 2, 100, 0);
            // The click is decoded from the character on the screen, not from its column, so it is
            // compared with the same glyph settings that KeyBar draws.
            const std::string ch(1, static_cast<char>(ScreenChar(ev.row, ev.col)));
            const auto& g = ConfigSettings;
            if (ch == GlyphClose) return Action::Close;
            if (ch == g.GlyphDown) return Action::PageDown;
            if (ch == g.GlyphUp) return Action::PageUp;
            if (ch == g.GlyphArrowDown) return Action::LineDown;
            if (ch == g.GlyphArrowUp) return Action::LineUp;
            if (ch == g.GlyphLeft) return Action::Left;
            if (ch == g.GlyphRight) return Action::Right;
            return LetterAction(UChar(ch[0]));
        }
        switch (KeyCodeOf(ev)) {
            case KeyEsc: return Action::Close;
            case KeyPgDn: return Action::PageDown;
            case KeyPgUp: return Action::PageUp;
            case KeyDown: return Action::LineDown;
            case KeyUp: return Action::LineUp;
            case KeyLeft: return Action::Left;
            case KeyRight: return Action::Right;
            default: return LetterAction(static_cast<char>(KeyCodeOf(ev)));
        }
    }

    // Knows capitals only; the mouse path raises the letter before the call.
    static Action LetterAction(char up) {
        switch (up) {
            case 'T': return Action::Top;
            case 'B': return Action::Bottom;
            case 'P': return Action::Print;
            case 'S': return Action::SaveAs;
            default: return Action::None;
        }
    }

    // Carries out one action and redraws; false when it could not move.
    bool Do(Action a) {
        const int64_t count = file_.Lines();
        // One row less than the screen, since the bottom row holds the key bar.
        const int32_t page = Rows() - 1;
        bool moved = true;
        switch (a) {
            case Action::PageDown:
                // Moves only if a line is left for the top row. With 25 rows and 100 lines, 73
                // goes to 97, but from 97 the next top would be 121, so the view stays and beeps.
                if (first_ + page <= count)
                    first_ += page;
                else
                    moved = false;
                break;
            case Action::PageUp:
                if (first_ > 1)
                    first_ = std::max<int64_t>(1, first_ - page);
                else
                    moved = false;
                break;
            case Action::LineDown:
                // The last line may become the top row, with the end mark right below it.
                if (first_ < count)
                    ++first_;
                else
                    moved = false;
                break;
            case Action::LineUp:
                if (first_ > 1)
                    --first_;
                else
                    moved = false;
                break;
            case Action::Left:
                if (firstCol_ - 10 > 0)
                    firstCol_ -= 10;
                else
                    return false;  // no beep at the left edge
                break;
            case Action::Right:
                if (firstCol_ + 10 < ViewerLineWidth - Cols())
                    firstCol_ += 10;
                else
                    return false;
                break;
            case Action::Top: first_ = 1; break;
            // Puts the last line in the last text row: 100 lines on 25 rows give 100 - 25 + 2 =
            // 77, and the 24 rows show 77 to 100. A file shorter than the screen starts at 1.
            case Action::Bottom: first_ = std::max<int64_t>(1, count - Rows() + 2); break;
            // Print and SaveAs leave moved true, so the redraw below wipes their boxes off the
            // screen.
            case Action::Print: Print(); break;
            case Action::SaveAs: SaveAs(); break;
            case Action::None:
            case Action::Close: return false;
        }
        if (!moved) {
            Beep();
            return false;
        }
        Draw();
        return true;
    }

    // Holding the button on a scroll glyph repeats its action until another
    // event arrives (a release, or anything else, which is then handled).
    void HoldToRepeat(Action a) {
        // Longer than the later waits, so that a short click moves the view just once.
        plat::SleepMs(kRepeatFirstMs);
        for (;;) {
            plat::InputEvent ev;
            if (plat::PollEvent(ev)) {
                // The release has done its work by ending the repeat; anything else is kept for
                // Run.
                if (!(ev.IsMouse() && ev.kind == plat::kMouseRelease)) pending_ = ev;
                return;
            }
            // Stops at the edge of the file, so a held button does not go on beeping.
            if (!Do(a)) return;
            plat::SleepMs(kRepeatMs);
        }
    }

    void Print() {
        const auto& L = ScreenLayout;
        int32_t key = 0;
        PopupBox(L.OriginRow + 13, L.OriginCol + 30, "Launching WORDPAD.", ColorSet.PromptAttr, 1, key);
        // The file is not held open while the other program has it. Opening it again drops the
        // loaded block, so the redraw shows text freshly read from disk.
        file_.Close();
        plat::SleepMs(500);
        RunProgramAndWait(ConfigSettings.WordPadPath, path_);
        plat::SleepMs(500);
        file_.Open();
    }

    void SaveAs() {
        const auto& L = ScreenLayout;
        const auto& C = ColorSet;
        const int32_t top = L.OriginRow + 12, left = L.OriginCol + 22;
        DrawBox({top, left, top + 2, L.OriginCol + 58}, C.NormalAttr,
                {.title = "Save As...", .caption = "ENTER:Save   ESC:Cancel", .shadow = true});
        const std::string answer = EditField({.fg = C.InputFg,
                                              .bg = C.InputBg,
                                              .at = {top + 1, L.OriginCol + 24, 32},
                                              .type = " E",
                                              .initial = name_})
                                       .text;
        const std::string target = Trim(answer);
        // Escape, a blank name or the name being viewed, in upper or lower case, ends without a
        // copy.
        if (answer == Chr(KeyEsc) || target.empty() || UCase(target) == UCase(Trim(name_))) return;

        const std::string to = plat::ResolvePath(target);
        std::error_code ec;
        // Catches the viewed file under another spelling of its path, which the name test above
        // cannot. The form with an error code does not throw when the target does not exist yet.
        if (std::filesystem::equivalent(path_, to, ec)) {
            Notice(" " + target + " is the file being viewed ");
            return;
        }
        if (plat::FileExists(target)) {
            const std::string ask = "File exists. Replace? [y/N] ";
            PrintAt(top + 1, L.OriginCol + 23, Spaces(35), C.NormalAttr);
            PrintAt(top + 1, L.OriginCol + 24, ask, C.NormalAttr);
            plat::Con().SetCursor(top + 1, L.OriginCol + 24 + static_cast<int32_t>(ask.size()));
            // Any answer but "Y" leaves the existing file alone.
            if (YesNoPrompt(C.NormalFg, C.NormalBg, C.NormalFg, C.NormalBg, "N") != "Y") return;
        }
        file_.Close();
        plat::SleepMs(500);
        const bool copied = plat::CopyFile(path_, to);
        plat::SleepMs(500);
        // Opened again whether or not the copy succeeded, since the viewer goes on with the same
        // file.
        file_.Open();
        if (!copied) Notice(" Could not save " + target + " ");
    }

    void Notice(const std::string& text) {
        int32_t key = 0;
        PopupBox(ScreenLayout.OriginRow + 13, ScreenLayout.OriginCol + 23, text, ColorSet.PromptAttr, 2, key);
    }

    std::string name_, path_;
    ViewedFile file_;
    // The top line and the left column of the view, both counted from 1.
    int64_t first_ = 1;
    int32_t firstCol_ = 1;
    std::optional<plat::InputEvent> pending_;
};

}  // namespace

void ViewTextFile(std::string_view fileName) {
    // Without the file no viewer is started; the message is written at the cursor.
    if (!plat::FileExists(fileName)) {
        plat::Con().Write(std::string(fileName) + " not found in the current directory.");
        return;
    }
    Viewer v(fileName, plat::ResolvePath(fileName));
    v.Run();
}

}  // namespace bb
