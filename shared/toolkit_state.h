// What the console toolkit keeps between its calls for the whole run: the
// cell of the last mouse event, the list pickers' page tables and positions,
// the text holes of the picture window, the screens saved under windows and
// the open screen batch. Cells are kept as their two bytes (character,
// attribute) so that the record needs nothing of the console's own types.
#pragma once

#include <cstdint>
#include <vector>

#include "shared/table.h"

namespace bb {

// Pointer position of the last mouse event (0 before the first).
struct InputStateRecord {
    int32_t MouseRow = 0, MouseCol = 0;
};
extern InputStateRecord InputState;

// Where a picker stands; kept between calls so that a call that resumes goes
// on where the last one stopped.
struct PickerPosition {
    int32_t Page = 1;
    int32_t Slot = 1;       // the bar's slot on the page
    bool LastPage = false;  // the page shown holds the last item
    bool NoBar = false;     // the list runs without a bar
    bool BarShown = false;  // the bar is drawn at Slot
    int32_t BarAttr = 0;    // attribute the bar's slot had before the bar came
};

struct ListPickerStateRecord {
    Table<int32_t, 0, 99> PickerItemMap;  // first item of each page
    PickerPosition Position;
};
extern ListPickerStateRecord ListPickerState;

struct PlayerPickStateRecord {
    Table<int32_t, 0, 99> PlayerPickMap;
    PickerPosition Position;
};
extern PlayerPickStateRecord PlayerPickState;

// The picture window's text holes: -1 open, 0 closed.
extern Table<int32_t, 0, 32> HoleState;

struct CursorState {
    int16_t Col = 1, Row = 1;
    int32_t Size = 25;
    bool Visible = true;
};

// A whole console: row-major cells, two bytes each.
using CellBytes = std::vector<uint8_t>;

struct SavedScreen {
    CursorState Cursor;
    CellBytes Cells;
};

struct ScreenBuffersRecord {
    // Grows as deep as the windows nest: refusing a push would make every
    // later pop put back the wrong screen.
    std::vector<SavedScreen> ScreenStack;
    // The open screen batch: a copy of the whole console that prints land in
    // until it is written back in one go. BatchCols is the width it was
    // captured at, so a cell index always means the same cell.
    bool BatchOpen = false;
    int32_t BatchCols = 0;
    CellBytes Batch;
};
extern ScreenBuffersRecord ScreenBuffers;

// Everything above back to its start: no mouse event seen, pickers at their
// first page, every hole closed, no saved screen and no batch (the caller
// writes an open batch back first when it matters).
void ResetToolkitState();

}  // namespace bb
