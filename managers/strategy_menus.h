// How a human manager asks for a move before the next pitch: a pop-up menu
// of the moves of the side that bats (offence) or fields (defence), or, when
// two players at one keyboard hide their choices from each other, an
// on-screen panel per side with a cursor and On/Off keys. Each only sets the
// request flags; the manager turn carries the move out.
#pragma once

#include <cstdint>
#include <string_view>

#include "screen/cell_rect.h"

namespace bb {

// The pop-up menus of the team's name. item: out, the item chosen, 0 for
// none (the bar starts on the first item).
void VisitorStrategyMenu(int32_t& item);
void HomeStrategyMenu(int32_t& item);

// The panel's heading and items inside a frame the caller drew (only its top
// row and left column are used); kind 1 offence, 2 defence.
void DrawStrategyPanel(const CellRect& frame, int32_t kind);

// Panel cursor: direction "U" or "D"; row and col are those of item 0 of the
// cursor column.
void MoveVisitorMenuCursor(std::string_view direction, int32_t row, int32_t col);
void MoveHomeMenuCursor(std::string_view direction, int32_t row, int32_t col);

// The item under the panel cursor On ("T") or Off ("F"). Without showMark
// (concealed play) the columns blink and stay blank.
void ToggleVisitorStrategyItem(std::string_view state, bool showMark);
void ToggleHomeStrategyItem(std::string_view state, bool showMark);

}  // namespace bb
