// The one instance of the game screen's shared values.
#include "shared/game_screen.h"

namespace bb {

FieldSpotsRecord FieldSpots;
StatPanelWidthsRecord StatPanelWidths;

void ResetStatPanelWidths() { StatPanelWidths = StatPanelWidthsRecord{}; }

}  // namespace bb
