/*
 * Puts text and colours on the console by one of two routes. On a 25 by 80 console without the
 * graphics window, PrintAt hands over to FastPrint, which writes cells directly or into an open
 * batch; otherwise it moves the cursor and writes at it. A batch is a copy of the whole console
 * kept in ScreenBuffers, changed in memory and written back at once, so direct changes made in
 * between are overwritten. HighlightCells, ScreenChar and ScreenAttr use the live console, not the
 * batch.
 */
#include "screen/console_output.h"

#include "shared/basic.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

bool OnConsole(int32_t row, int32_t col) {
    return row >= 1 && row <= plat::Con().Rows() && col >= 1 && col <= plat::Con().Cols();
}

// Moving the cursor outside the console fails, as the console's own call does.
bool MoveCursor(int32_t row, int32_t col) {
    if (!OnConsole(row, col)) return false;
    plat::Con().SetCursor(row, col);
    return true;
}

}  // namespace

// Foreground in the low four bits, background above: 12 on 1 gives 28.
int32_t ColorAttr(int32_t fg, int32_t bg) { return fg + 16 * bg; }

void PrintAt(int32_t row, int32_t col, std::string_view text, int32_t attr) {
    if (ScreenLayout.ConsoleRows == 25 && ScreenLayout.ConsoleCols == 80 && !ScreenLayout.GraphicsWindow) {
        FastPrint(row, col, text, attr);
        return;
    }
    // Console path: cursor and colour first; the text only when all of it fits on the row.
    if (!MoveCursor(row, col)) return;
    plat::Con().SetTextAttr(static_cast<uint8_t>(Mod(attr, 16) + 16 * IntDiv(attr, 16)));
    // The limit lets text end in the last column: with 80 columns, 5 characters at column 76 are
    // written (81 < 82), while at 77 none are, though cursor and colour have already changed.
    if (col + static_cast<int32_t>(text.size()) < ScreenLayout.ConsoleCols + 2) plat::Con().Write(text);
}

void FastPrint(int32_t row, int32_t col, std::string_view text, int32_t attr) {
    if (text.empty()) return;
    const auto a = static_cast<uint8_t>(attr);
    ScreenBuffersRecord& b = ScreenBuffers;
    if (!b.BatchOpen) {
        // Same effect as capturing, storing and writing back the whole console.
        plat::Con().PutText(row, col, text, a);
        return;
    }
    const long cells = static_cast<long>(b.Batch.size() / 2);
    // Cells are counted row by row from 0, so text past the end of a row runs on into the next.
    // With 80 columns, row 2, column 1 is cell 80, bytes 160 and 161. Cells before the start are
    // skipped, and the loop stops at the end of the image.
    long idx = static_cast<long>(row - 1) * b.BatchCols + (col - 1);
    for (char c : text) {
        if (idx >= cells) break;
        if (idx >= 0) {
            b.Batch[static_cast<size_t>(2 * idx)] = static_cast<uint8_t>(c);
            b.Batch[static_cast<size_t>(2 * idx + 1)] = a;
        }
        ++idx;
    }
}

void BeginScreenBatch() {
    ScreenBuffersRecord& b = ScreenBuffers;
    // Batches do not nest: a second call joins the open one, and the first EndScreenBatch writes
    // and closes it.
    if (b.BatchOpen) return;
    b.Batch = ImageBytes(CaptureConsole());
    b.BatchCols = plat::Con().Cols();
    b.BatchOpen = true;
}

void EndScreenBatch() {
    ScreenBuffersRecord& b = ScreenBuffers;
    if (!b.BatchOpen) return;
    WriteConsoleImage(BytesImage(b.Batch));
    b.BatchOpen = false;
    b.Batch.clear();
}

bool ScreenBatchOpen() { return ScreenBuffers.BatchOpen; }

ConsoleImage CaptureConsole() { return plat::Con().Capture(); }

void WriteConsoleImage(const ConsoleImage& image) { plat::Con().Restore(image); }

// Two bytes per cell, character then attribute; FastPrint and BytesImage rely on this order.
CellBytes ImageBytes(const ConsoleImage& image) {
    CellBytes bytes(2 * image.size());
    for (size_t i = 0; i < image.size(); ++i) {
        bytes[2 * i] = image[i].ch;
        bytes[2 * i + 1] = image[i].attr;
    }
    return bytes;
}

ConsoleImage BytesImage(const CellBytes& bytes) {
    ConsoleImage image(bytes.size() / 2);
    for (size_t i = 0; i < image.size(); ++i) image[i] = plat::Cell{bytes[2 * i], bytes[2 * i + 1]};
    return image;
}

void SaveCursorState(CursorState& state, int32_t hide) {
    const auto& con = plat::Con();
    state.Col = static_cast<int16_t>(con.CursorCol());
    state.Row = static_cast<int16_t>(con.CursorRow());
    state.Size = con.CursorSize();
    state.Visible = con.CursorVisible();
    // Hidden only after the state is read, so that Visible holds the earlier setting.
    if (hide != 0) plat::Con().SetCursorVisible(false);
}

void RestoreCursorState(const CursorState& state) {
    auto& con = plat::Con();
    con.SetCursor(state.Row, state.Col);
    con.SetCursorSize(state.Size);
    con.SetCursorVisible(state.Visible);
}

void PrintButton(int32_t row, int32_t col, int32_t attr, std::string_view text, int32_t shadow) {
    PrintAt(row, col, text, attr);
    if (shadow == 0) return;
    const auto n = static_cast<int32_t>(text.size());
    // Black on whatever lies under the button.
    const int32_t shadowAttr = 16 * IntDiv(ScreenAttr(row + 1, col), 16);
    // Upper half blocks, shifted one column right, form the bottom edge; the lower half block
    // after the text forms the right one.
    for (int32_t i = 1; i <= n; ++i) PrintAt(row + 1, col + i, Chr(223), shadowAttr);
    PrintAt(row, col + n, Chr(220), shadowAttr);
}

// Recolours cells and keeps their characters. It is all or nothing: a run that would pass the last
// column changes no cell. The cursor is left at the start of the run.
void HighlightCells(int32_t row, int32_t col, int32_t count, int32_t attr) {
    if (!MoveCursor(row, col)) return;
    if (count + col >= ScreenLayout.ConsoleCols + 2) return;
    const auto a = static_cast<uint8_t>(Mod(attr, 16) + 16 * IntDiv(attr, 16));
    auto& con = plat::Con();
    for (int32_t c = col; c < col + count; ++c) {
        plat::Cell cell = con.Get(row, c);
        cell.attr = a;
        con.Put(row, c, cell);
    }
}

int32_t ScreenChar(int32_t row, int32_t col) { return plat::Con().Get(row, col).ch; }

int32_t ScreenAttr(int32_t row, int32_t col) { return plat::Con().Get(row, col).attr; }

}  // namespace bb
