// The lowest layer of text output: printing at a position, screen batches,
// whole-console images, cursor state, buttons and highlight bars.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "shared/toolkit_state.h"

namespace bb {

// A copy of the whole console.
using ConsoleImage = std::vector<plat::Cell>;

int32_t ColorAttr(int32_t fg, int32_t bg);
void PrintAt(int32_t row, int32_t col, std::string_view text, int32_t attr);
void FastPrint(int32_t row, int32_t col, std::string_view text, int32_t attr);
void BeginScreenBatch();
void EndScreenBatch();
bool ScreenBatchOpen();
ConsoleImage CaptureConsole();
void WriteConsoleImage(const ConsoleImage& image);
// The same cells as two bytes each (character, attribute), and back.
CellBytes ImageBytes(const ConsoleImage& image);
ConsoleImage BytesImage(const CellBytes& bytes);
void SaveCursorState(CursorState& state, int32_t hide);
void RestoreCursorState(const CursorState& state);
void PrintButton(int32_t row, int32_t col, int32_t attr, std::string_view text, int32_t shadow);
void HighlightCells(int32_t row, int32_t col, int32_t count, int32_t attr);

// The character and attribute the console shows at a cell (1-based).
int32_t ScreenChar(int32_t row, int32_t col);
int32_t ScreenAttr(int32_t row, int32_t col);

}  // namespace bb
