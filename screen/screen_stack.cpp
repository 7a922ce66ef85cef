/*
 * Copies what is on the console and puts it back later: the whole console with its cursor state on
 * a last-in, first-out stack, or one rectangle in a string. A pop takes the latest push, so nested
 * windows must close in the reverse order of opening. A rectangle is kept row by row as two bytes
 * a cell, character then attribute, and must be restored with the bounds it was saved with.
 */
#include "screen/screen_stack.h"

#include <algorithm>
#include <vector>

#include "platform/console.h"
#include "screen/console_output.h"
#include "shared/basic.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

bool Console25x80() { return ScreenLayout.ConsoleRows == 25 && ScreenLayout.ConsoleCols == 80; }

}  // namespace

void PushScreen() {
    SavedScreen entry;
    SaveCursorState(entry.Cursor, 0);
    entry.Cells = ImageBytes(CaptureConsole());
    ScreenBuffers.ScreenStack.push_back(std::move(entry));
}

void PopScreen() {
    auto& stack = ScreenBuffers.ScreenStack;
    if (stack.empty()) return;
    WriteConsoleImage(BytesImage(stack.back().Cells));
    RestoreCursorState(stack.back().Cursor);
    stack.pop_back();
}

int32_t ScreenStackDepth() { return static_cast<int32_t>(ScreenBuffers.ScreenStack.size()); }

void SaveScreenRect(std::string& cells, int32_t top, int32_t left, int32_t bottom, int32_t right) {
    // Columns 5 to 7 on rows 2 and 3 take 3 x 2 x 2 = 12 bytes; inverted bounds give size 0, and
    // the loops copy nothing.
    const int32_t width = std::max(0, right - left + 1);
    const int32_t height = std::max(0, bottom - top + 1);
    cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 2, ' ');
    size_t pos = 0;
    for (int32_t r = top; r <= bottom; ++r) {
        for (int32_t c = left; c <= right; ++c) {
            const plat::Cell cell = plat::Con().Get(r, c);
            cells[pos++] = static_cast<char>(cell.ch);
            cells[pos++] = static_cast<char>(cell.attr);
        }
    }
}

void RestoreScreenRect(const std::string& cells, int32_t top, int32_t left, int32_t bottom, int32_t right) {
    const bool batch = Console25x80();
    if (batch) BeginScreenBatch();
    size_t pos = 0;
    for (int32_t r = top; r <= bottom; ++r) {
        // The size test stops the printing when the string runs out, so cells it does not cover
        // stay as they are.
        for (int32_t c = left; c <= right && pos + 1 < cells.size(); ++c) {
            PrintAt(r, c, cells.substr(pos, 1), static_cast<uint8_t>(cells[pos + 1]));
            pos += 2;
        }
    }
    if (batch) EndScreenBatch();
}

SavedScreenRect::SavedScreenRect(const CellRect& rect) : rect_(rect) {
    SaveScreenRect(cells_, rect_.top, rect_.left, rect_.bottom, rect_.right);
}

SavedScreenRect::~SavedScreenRect() { RestoreScreenRect(cells_, rect_.top, rect_.left, rect_.bottom, rect_.right); }

}  // namespace bb
