// Text holes in the picture window and the graphics-window wrappers. While no
// picture window is in use (GraphicsWindow false) these do nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "shared/toolkit_state.h"

namespace bb {

void OpenTextHole(int32_t hole, int32_t top, int32_t left, int32_t bottom, int32_t right);
void CloseTextHole(int32_t hole);
void HideGraphicsWindow();
void ShowGraphicsWindow();
void RedrawGraphicsWindow();
int32_t RowToGfxY(int32_t row, int32_t rows);
int32_t ColToGfxX(int32_t col, int32_t cols);

// Every text hole closed.
void CloseAllTextHoles();
// A picture that cannot be read or drawn: the reason in a message box, once
// for each file in a run.
void ReportPictureOnce(std::string_view file);

}  // namespace bb
