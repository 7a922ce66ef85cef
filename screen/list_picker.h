// The two list pickers: a page of items in columns inside a box the caller
// has drawn, a selection bar, paging and a set of keys that end the choice.
#pragma once

#include <cstdint>
#include <string>

#include "screen/cell_rect.h"
#include "screen/numbered_list.h"
#include "shared/table.h"
#include "shared/toolkit_state.h"

namespace bb {

// Modes passed in (any other value shows a fresh list).
constexpr int32_t PickerResume = -99;    // keep the list shown, its pages and bar; read keys at once
constexpr int32_t PickerNoBar = -98;     // no selection bar
constexpr int32_t PickerDrawOnly = -97;  // no selection bar; draw and return at once with index 0

// An entry of a player list: the text shown and a value of the caller's.
struct PlayerPickItem {
    std::string Text;
    int16_t Tag = 0;
};
using PlayerPickItems = NumberedList<PlayerPickItem>;

// A page of a picker: columns of rowsPerColumn items, itemWidth characters
// each, inside box (the frame the caller has drawn).
struct PickerLayout {
    int32_t rowsPerColumn = 1, columns = 1, itemWidth = 1;
    CellRect box;
    int32_t normalAttr = 0, selectAttr = 0;
};

// What a picker is asked, and what it answers.
struct PickerChoice {
    int32_t index = 0;        // out: the chosen item, 0 for none
    int32_t mode = 0;         // in: see the modes above; out: the key that ended the choice
    bool mouseUsed = false;   // out: the last event was a click
    std::string clickedChar;  // out: the character clicked
};

// items 1..count; a "~" item is a heading, a "%" item is shown in HiddenAttr
// and never selected, an item of character 196 over its width is a separator.
// dumpFile: where "F" appends the list ("" for none).
void ListPicker(const ListLines& items, int32_t count, const PickerLayout& layout, PickerChoice& choice,
                const std::string& dumpFile = {});

// The lighter picker of player lists. keepPosition starts at the bar slot of
// the previous call.
void PickFrPL(const PlayerPickItems& items, int32_t count, const PickerLayout& layout, PickerChoice& choice,
              bool keepPosition = false);

}  // namespace bb
