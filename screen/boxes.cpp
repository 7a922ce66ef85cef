/*
 * Draws framed boxes from code page 437 line characters and runs the short dialogues that use the
 * screen. DrawBox only paints; MessageBox and PopupBox save the cells they will cover, print,
 * wait, and put the same rectangle back. When the graphics window is in use, a text hole is opened
 * before the text is drawn and closed after the cells are restored. A mouse click is answered by
 * reading the character shown under it, so a letter on the screen works like its key.
 */
#include "screen/boxes.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/addons.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "screen/console_output.h"
#include "screen/graphics_window.h"
#include "screen/input.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// The tees are named for the side of the text they stand on: leftTee comes before a title, so its
// arm points left to join the frame line.
struct FrameChars {
    char topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight, leftTee, rightTee;
};
constexpr FrameChars kSingleFrame{'\xda', '\xc4', '\xbf', '\xb3', '\xc0', '\xd9', '\xb4', '\xc3'};
constexpr FrameChars kDoubleFrame{'\xc9', '\xcd', '\xbb', '\xba', '\xc8', '\xbc', '\xb5', '\xc6'};

constexpr int32_t kShadowAttr = 8;
// Each kind of box has its own hole number, so closing one does not name the other's hole.
constexpr int32_t kPopupHole = 31, kMessageHole = 32;

// Lines of a message box start in design column 10 and must end before the
// frame in column 71.
constexpr size_t kMessageWidth = 60;

// A line too long for the message box is broken at its last blank that fits,
// or cut at the width when it has none.
std::vector<std::string> WrapMessageLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (std::string rest : lines) {
        while (rest.size() > kMessageWidth) {
            // The search starts at index 60, one past the width, so a word that ends exactly in
            // the last column is kept whole.
            size_t cut = rest.rfind(' ', kMessageWidth);
            // Sets cut as a side effect when there is no usable blank. A blank at the break is
            // dropped (next is cut + 1), while a hard cut loses nothing: 130 characters without a
            // blank become 60, 60 and 10. A blank at index 0 counts as none, since breaking there
            // would give an empty line.
            const size_t next = cut == std::string::npos || cut == 0 ? (cut = kMessageWidth) : cut + 1;
            out.push_back(rest.substr(0, cut));
            rest.erase(0, next);
        }
        // Also keeps an empty input line, so two separators in a row give a blank row in the box.
        out.push_back(rest);
    }
    return out;
}

// A title or caption longer than the frame line is cut to fit between its tees.
std::string_view FitOnFrame(std::string_view text, int32_t left, int32_t right) {
    // For a box from column 8 to 71 the room is 58; with both tees that takes 60 of the 62 cells
    // between the corners. A very narrow box gives 0, and the text is then left out.
    const int32_t room = std::max(right - left - 5, 0);
    return text.size() > static_cast<size_t>(room) ? text.substr(0, static_cast<size_t>(room)) : text;
}

bool Console25x80() { return ScreenLayout.ConsoleRows == 25 && ScreenLayout.ConsoleCols == 80; }

// Left tee + text + right tee, centred on the frame line.
void PrintFramed(int32_t row, int32_t left, int32_t right, std::string_view text, int32_t attr, const FrameChars& f) {
    // The last - 1 makes room for the left tee. With columns 8 to 71 and a text of 4, col is 39 -
    // 2 - 1 = 36, so the text itself fills columns 37 to 40.
    const int32_t col = IntDiv(right + left, 2) - IntDiv(static_cast<int32_t>(text.size()), 2) - 1;
    PrintAt(row, col, std::string(1, f.leftTee) + std::string(text) + f.rightTee, attr);
}

}  // namespace

void DrawBox(const CellRect& box, int32_t attr, const BoxStyle& style) {
    const auto [top, left, bottom, right] = box;
    const std::string_view title = FitOnFrame(style.title, left, right);
    const std::string_view caption = FitOnFrame(style.caption, left, right);
    const FrameChars& f = style.frame == BoxFrame::Single ? kSingleFrame : kDoubleFrame;
    if (Console25x80()) BeginScreenBatch();

    std::string buttons;
    if (style.buttons == BoxButtons::Close)
        buttons = f.leftTee + GlyphClose + f.rightTee;
    else if (style.buttons == BoxButtons::CloseAndMenu)
        buttons = f.leftTee + GlyphClose + '\xb3' + '\xf9' + f.rightTee;
    const int32_t inner = right - left - 1;
    std::string line(1, f.topLeft);
    line += buttons;
    // The line is shortened by the length of the buttons, which keeps the top right corner in
    // column right.
    line += Repeat(inner - static_cast<int32_t>(buttons.size()), f.horizontal);
    line += f.topRight;
    PrintAt(top, left, line, attr);
    if (!title.empty()) PrintFramed(top, left, right, title, attr, f);

    const std::string middle = f.vertical + Spaces(inner) + f.vertical;
    for (int32_t r = top + 1; r <= bottom - 1; ++r) PrintAt(r, left, middle, attr);

    PrintAt(bottom, left, f.bottomLeft + Repeat(inner, f.horizontal) + f.bottomRight, attr);
    if (!caption.empty()) PrintFramed(bottom, left, right, caption, attr, f);

    if (style.shadow) {
        // The shadow starts one row below the top and prints the characters already there again in
        // a dim colour, so what lies behind stays readable.
        for (int32_t r = top + 1; r <= bottom; ++r) {
            for (int32_t c = right + 1; c <= right + 2; ++c) {
                // A cell past the right edge would land on the next row.
                if (c > ScreenLayout.ConsoleCols) break;
                PrintAt(r, c, Chr(ScreenChar(r, c)), kShadowAttr);
            }
        }
        // The batch must be closed first: HighlightCells changes the console directly, and writing
        // the batch back afterwards would undo it.
        EndScreenBatch();
        // The strip runs from left + 2 to right + 2, so it meets the two shadow columns at the
        // corner.
        HighlightCells(bottom + 1, left + 2, right - left + 1, kShadowAttr);
    } else {
        EndScreenBatch();
    }
}

void MessageBox(std::string_view text) {
    const std::vector<std::string> given = Split(text, '|');
    const std::vector<std::string> lines = WrapMessageLines(given);
    const auto n = static_cast<int32_t>(lines.size());
    // The height is estimated from the text's length and raised to the number of lines if that is
    // larger. Three short lines of 40 characters in all give Round(1.67) = 2, raised to 3; the
    // text then takes rows 11 to 13 from the origin and the frame closes in row 15.
    int32_t h = Round(static_cast<double>(text.size()) / 60.0 + 1.0);
    if (n > 1) h = std::max(h, n);

    // The message also goes to standard error here, with its lines unwrapped; the box is still
    // drawn and WaitKey still called.
    if (plat::NonInteractiveRun()) {
        std::string out;
        for (const auto& l : given) out += plat::Cp437ToUtf8(l) + "\n";
        std::fputs(out.c_str(), stderr);
        std::fflush(stderr);
    }

    const int32_t top = ScreenLayout.OriginRow + 9, bottom = ScreenLayout.OriginRow + h + 12;
    const int32_t left = ScreenLayout.OriginCol + 8, right = ScreenLayout.OriginCol + 71;
    std::string saved;
    SaveScreenRect(saved, top, left, bottom, right);
    if (ScreenLayout.GraphicsWindow) OpenTextHole(kMessageHole, top, left, bottom, right);

    DrawBox({top, left, bottom, right}, ColorSet.NormalAttr);
    for (int32_t i = 1; i <= n; ++i)
        PrintAt(ScreenLayout.OriginRow + 10 + i, ScreenLayout.OriginCol + 10, lines[static_cast<size_t>(i - 1)],
                ColorSet.NormalAttr);
    WaitKey();

    RestoreScreenRect(saved, top, left, bottom, right);
    if (ScreenLayout.GraphicsWindow) {
        CloseTextHole(kMessageHole);
        plat::GfxRefresh(0);
    }
}

// Shows lines separated by '|' without a frame. A nonzero seconds makes it a timed notice that
// sets key to 0; with 0 it waits for one key or click and returns that in key.
void PopupBox(int32_t row, int32_t col, std::string_view text, int32_t attr, int32_t seconds, int32_t& key) {
    const std::vector<std::string> lines = Split(text, '|');
    const auto n = static_cast<int32_t>(lines.size());
    int32_t w = 0;
    for (const auto& l : lines) w = std::max(w, static_cast<int32_t>(l.size()));

    const int32_t bottom = row + n - 1, right = col + w - 1;
    // Decided once, so that the hole is closed exactly when it was opened, even if the screen
    // flags change during the wait.
    const bool holes = ScreenLayout.GraphicsWindow && ScreenLayout.GameScreenOn;
    if (holes) OpenTextHole(kPopupHole, row, col, bottom, right);
    std::string saved;
    SaveScreenRect(saved, row, col, bottom, right);
    // Each line is padded to the widest one, which covers the whole rectangle with attr.
    for (int32_t i = 1; i <= n; ++i) PrintAt(row + i - 1, col, FixLen(lines[static_cast<size_t>(i - 1)], w), attr);

    // What the box covered comes back however the wait ends, a throw included.
    const auto restore = [&] {
        RestoreScreenRect(saved, row, col, bottom, right);
        if (holes) {
            CloseTextHole(kPopupHole);
            RedrawGraphicsWindow();
        }
    };
    try {
        if (seconds != 0) {
            plat::SleepMs(static_cast<int64_t>(seconds) * 1000);
            key = 0;
        } else {
            const std::string ev = ReadEventText(true);
            // An event of four bytes is a mouse click. In the other case an empty event would give
            // 0, the string's terminator.
            if (ev.size() == 4)
                key = ScreenChar(MouseRow(), MouseCol());
            else
                key = static_cast<uint8_t>(ev[0]);
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// Asks at the current cursor position, which the caller must set beforehand. One key or click
// decides: "n" gives "N", and anything other than Y or N gives defaultAnswer exactly as passed.
std::string YesNoPrompt(int32_t fg, int32_t bg, int32_t fgAfter, int32_t bgAfter, std::string_view defaultAnswer) {
    auto& con = plat::Con();
    const int32_t row = con.CursorRow(), col = con.CursorCol();
    PrintAt(row, col, defaultAnswer, ColorAttr(fg, bg));
    con.SetCursorVisible(true);
    con.SetCursor(row, col);

    std::string answer;
    const std::string ev = ReadEventText(true);
    if (ev.size() == 4) {
        BlinkField(MouseRow(), MouseCol(), 1, 2, 80, 0);
        answer = UCase(Chr(ScreenChar(MouseRow(), MouseCol())));
        // Blinking moves the cursor to the clicked cell, so it is brought back to the prompt.
        con.SetCursor(row, col);
    } else {
        answer = UCase(ev);
    }
    if (answer != "Y" && answer != "N") answer = std::string(defaultAnswer);

    PrintAt(row, col, answer, ColorAttr(fg, bg));
    con.SetTextAttr(static_cast<uint8_t>(ColorAttr(fgAfter, bgAfter)));
    con.SetCursor(1, 1);
    con.SetCursorVisible(false);
    return answer;
}

void Beep() { plat::Beep(); }

void BlinkField(int32_t row, int32_t col, int32_t length, int32_t times, int32_t delayMs, int32_t attr) {
    // An attr of 0 means the colour of the field's first cell, which is then applied to the whole
    // length.
    const int32_t base = attr != 0 ? attr : ScreenAttr(row, col);
    // Uses the background as foreground too: base 31 (white on blue) gives 1 + 16 = 17, blue on
    // blue.
    const int32_t hidden = ColorAttr(IntDiv(base, 16), IntDiv(base, 16));
    int32_t current = hidden;
    int32_t other = base;
    // Starts with the hidden colour and alternates, so an even number of times leaves the text
    // visible.
    for (int32_t i = 1; i <= times; ++i) {
        HighlightCells(row, col, length, current);
        plat::SleepMs(delayMs);
        std::swap(current, other);
    }
}

}  // namespace bb
