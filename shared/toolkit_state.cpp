// The one instance of each record of the console toolkit's state.
#include "shared/toolkit_state.h"

namespace bb {

InputStateRecord InputState;
ListPickerStateRecord ListPickerState;
PlayerPickStateRecord PlayerPickState;
Table<int32_t, 0, 32> HoleState;
ScreenBuffersRecord ScreenBuffers;

void ResetToolkitState() {
    InputState = {};
    ListPickerState = {};
    PlayerPickState = {};
    HoleState.Clear();
    ScreenBuffers = {};
}

}  // namespace bb
