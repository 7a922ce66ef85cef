// Key and mouse input: events become key codes (an extended key is the
// negative of its scan code; a click is the character under the pointer).
#pragma once

#include <cstdint>
#include <string>

#include "platform/console.h"
#include "screen/cell_rect.h"

namespace bb {

constexpr int32_t KeyBackspace = 8, KeyTab = 9, KeyEnter = 13, KeyShiftTab = -15;
constexpr int32_t KeyUp = -72, KeyDown = -80, KeyLeft = -75, KeyRight = -77;
constexpr int32_t KeyPgUp = -73, KeyPgDn = -81, KeyHome = -71, KeyEnd = -79, KeyIns = -82, KeyDel = -83;

// One event as the text the console input layer gives: 1 character for a
// key, character 0 + scan code for an extended key, and for a mouse event
// two bytes 255, the event kind and the button state.
std::string ReadEventText(bool wait);
// Pointer position of the last mouse event (1-based console coordinates).
int32_t MouseRow();
int32_t MouseCol();
// Key code of an event: upper-cased character, negative scan code, or for a
// click the upper-cased character shown under the pointer.
int32_t KeyCodeOf(const plat::InputEvent& ev);
// Waits for one event and returns its key code.
int32_t GetKeyCode();

void FlushKeys();
void WaitKey();
void ReadScrollKey(int32_t& key, int32_t& rowOffset, int32_t& colOffset);
// (row, col) on or inside rect's frame when inclusive, strictly inside it otherwise.
bool PointInRect(const CellRect& rect, int32_t row, int32_t col, bool inclusive);

}  // namespace bb
