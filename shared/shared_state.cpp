// The one instance of each shared record.
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/screen_layout.h"

namespace bb {

// These globals are constructed in the order written; their order relative to globals of other
// source files is unspecified, so initializers elsewhere should not rely on them.
ScreenLayoutRecord ScreenLayout;
ColorSetRecord ColorSet;
ConfigSettingsRecord ConfigSettings;
StartupTablesRecord StartupTables;
GameStateRecord GameState;
TeamStateRecord TeamState;
PlayStateRecord PlayState;
PitchersOfRecordRecord PitchersOfRecord;
StrategyFlagsRecord StrategyFlags;
GameLoopRecord GameLoop;

}  // namespace bb
