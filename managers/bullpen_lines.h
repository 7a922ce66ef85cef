// The lines of the bullpen window: one per pitcher, with a status mark that
// tells who is used up, who needs rest and who is throwing or warm, and his
// season figures, in bullpen order (relievers first).
#pragma once

#include <cstdint>
#include <string>

#include "screen/list_picker.h"

namespace bb {

// The window's lines: text (blank-padded to 80) and the pitcher's roster slot.
constexpr int32_t BullpenLineCapacity = 25;
constexpr int32_t BullpenLineWidth = 66;
using BullpenPickLines = PlayerPickItems;

// The 66-character line of the pitcher in a slot; warmUpOnly for the
// warm-up-only window.
std::string BullpenLine(int32_t slot, int32_t team, bool warmUpOnly);

// Fills lines 1..count (0 to 25) with the team's pitchers in bullpen order.
// lines is sized to hold 25.
void BullpenList(int32_t team, BullpenPickLines& lines, int32_t& count, bool warmUpOnly);

}  // namespace bb
