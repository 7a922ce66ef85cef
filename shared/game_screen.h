// What the game screen's pieces hand each other: the label spots beside the
// bases that the field diagram sets and the runner labels use, and the width
// of the two statistics panels.
#pragma once

#include <cstdint>

#include "shared/table.h"

namespace bb {

// Row (A) and column (B) of the label spots: 1 the runner on first, 2 on
// second, 3 on third, 5 below the pitcher. Set each time the fielders are
// drawn; 0 until then (a spot with row or column 0 is never drawn).
struct FieldSpotsRecord {
    Table<int32_t, 0, 5> FieldSpotA, FieldSpotB;
};
extern FieldSpotsRecord FieldSpots;

// Once a displayed figure no longer fits the narrow panel, the wide layout is
// kept until the main menu is shown again (ResetStatPanelWidths).
struct StatPanelWidthsRecord {
    bool WidePitcherPanel = false;
    bool WideBatterPanel = false;
};
extern StatPanelWidthsRecord StatPanelWidths;

// Back to the narrow panels; called whenever the main menu is shown.
void ResetStatPanelWidths();

}  // namespace bb
