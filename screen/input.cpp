/*
 * Turns console events into text of one to four bytes or into integer key codes. The reading
 * functions take their events through NextEvent, which drops button releases and stores the
 * pointer position in InputState, where MouseRow and MouseCol find it. ReadScrollKey builds on the
 * text form and maps clicked glyphs to the same codes as the arrow keys.
 */
#include "screen/input.h"

#include "screen/boxes.h"
#include "screen/console_output.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/toolkit_state.h"

namespace bb {

namespace {

constexpr uint8_t kShiftTabScan = 15;

// The console's mouse input reports presses and double clicks; releases
// (which only the viewer's hold-to-repeat asks for) are not events here.
bool NextEvent(plat::InputEvent& ev, bool wait) {
    // False comes back only when not waiting and no event is left. The stored position outlives
    // later key events.
    for (;;) {
        if (wait) {
            ev = plat::WaitEvent();
        } else if (!plat::PollEvent(ev)) {
            return false;
        }
        if (ev.IsMouse() && ev.kind == plat::kMouseRelease) continue;
        if (ev.IsMouse()) {
            InputState.MouseRow = ev.row;
            InputState.MouseCol = ev.col;
        }
        return true;
    }
}

// Shift-Tab can arrive as scan code 15 without a character or as a Tab with shift held; both count
// as the same key.
bool IsShiftTab(const plat::InputEvent& ev) {
    return ev.IsKey() && ((ev.ch == 0 && ev.scan == kShiftTabScan) || (ev.ch == 9 && ev.shift));
}

std::string EventText(const plat::InputEvent& ev) {
    if (ev.IsMouse()) {
        // The length tells callers the kind of event: four bytes for the mouse, two for an
        // extended key, one for a plain key.
        std::string s = "\xff\xff";
        s += static_cast<char>(ev.kind);
        s += static_cast<char>(ev.buttons);
        return s;
    }
    // The zero byte is built with a count because a "\0" literal would convert to an empty string.
    if (IsShiftTab(ev)) return std::string(1, '\0') + static_cast<char>(kShiftTabScan);
    if (ev.ch == 0) return std::string(1, '\0') + static_cast<char>(ev.scan);
    return std::string(1, static_cast<char>(ev.ch));
}

}  // namespace

std::string ReadEventText(bool wait) {
    plat::InputEvent ev;
    if (!NextEvent(ev, wait)) return {};
    return EventText(ev);
}

int32_t MouseRow() { return InputState.MouseRow; }
int32_t MouseCol() { return InputState.MouseCol; }

int32_t KeyCodeOf(const plat::InputEvent& ev) {
    // Without the cast to an unsigned byte, a glyph above 127 could turn negative and be mistaken
    // for an extended key.
    if (ev.IsMouse()) return static_cast<uint8_t>(UChar(static_cast<char>(ScreenChar(ev.row, ev.col))));
    if (IsShiftTab(ev)) return -kShiftTabScan;
    if (ev.ch == 0) return -static_cast<int32_t>(ev.scan);
    return static_cast<uint8_t>(UChar(static_cast<char>(ev.ch)));
}

int32_t GetKeyCode() {
    plat::InputEvent ev;
    NextEvent(ev, true);
    return KeyCodeOf(ev);
}

void FlushKeys() { plat::FlushEvents(); }

void WaitKey() {
    FlushKeys();
    plat::InputEvent ev;
    NextEvent(ev, true);
}

// Returns after one accepted key, with at most one offset changed. From 0 the column offset moves
// in tens up to 80, since 70 is still below 72; the row offset moves by one between 0 and 30. An
// arrow at its limit beeps and the wait goes on.
void ReadScrollKey(int32_t& key, int32_t& rowOffset, int32_t& colOffset) {
    const auto& cfg = ConfigSettings;
    for (;;) {
        const std::string ev = ReadEventText(true);
        if (ev.size() == 4) {
            const int32_t row = MouseRow(), col = MouseCol();
            BlinkField(row, col, 1, 2, 100, 0);
            char ch = static_cast<char>(ScreenChar(row, col));
            if (ch != 'v') ch = UChar(ch);  // a lower-case "v" can be the down glyph
            key = static_cast<uint8_t>(ch);
            const std::string shown(1, ch);
            if (shown == cfg.GlyphUp)
                key = KeyUp;
            else if (shown == cfg.GlyphDown)
                key = KeyDown;
            else if (shown == cfg.GlyphLeft)
                key = KeyLeft;
            else if (shown == cfg.GlyphRight)
                key = KeyRight;
            else if (shown == GlyphClose)
                key = KeyEsc;
        } else if (ev.size() == 2) {
            key = -static_cast<int32_t>(static_cast<uint8_t>(ev[1]));
        } else {
            key = static_cast<uint8_t>(UChar(ev[0]));
        }

        bool accepted = true;
        // The empty branch is deliberate: these keys end the call with both offsets unchanged.
        if (key == KeyEsc || key == 'S' || key == 'M') {
        } else if (key == KeyLeft && colOffset > 0) {
            colOffset -= 10;
        } else if (key == KeyRight && colOffset < 72) {
            colOffset += 10;
        } else if (key == KeyUp && rowOffset > 0) {
            rowOffset -= 1;
        } else if (key == KeyDown && rowOffset < 30) {
            rowOffset += 1;
        } else {
            accepted = false;
        }
        if (accepted) break;
        Beep();
    }
    plat::Con().SetCursor(1, 1);
}

bool PointInRect(const CellRect& rect, int32_t row, int32_t col, bool inclusive) {
    return inclusive ? rect.Contains(row, col) : rect.Encloses(row, col);
}

}  // namespace bb
