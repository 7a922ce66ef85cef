#include "main/game_windows.h"

#include "screen/input.h"
#include "shared/constants.h"

namespace bb {

namespace {

// The installed entry points: the one instance, owned here.
GameWindowHooks gHooks;

}  // namespace

void SetGameWindowHooks(const GameWindowHooks& hooks) { gHooks = hooks; }

const GameWindowHooks& InstalledGameWindowHooks() { return gHooks; }

QuitChoice AskQuitPending() { return gHooks.QuitPending ? gHooks.QuitPending() : QuitChoice::PlayOn; }

void OpenStrategyMenu(int32_t team, int32_t& item) {
    if (gHooks.StrategyMenu)
        gHooks.StrategyMenu(team, item);
    else
        item = 0;
}

void DrawStrategyPanelItems(int32_t top, int32_t left, int32_t bottom, int32_t right, int32_t kind) {
    if (gHooks.DrawStrategyPanel) gHooks.DrawStrategyPanel(top, left, bottom, right, kind);
}

void MoveStrategyPanelCursor(int32_t team, std::string_view direction, int32_t row, int32_t col) {
    if (gHooks.MoveStrategyCursor) gHooks.MoveStrategyCursor(team, direction, row, col);
}

void ToggleStrategyPanelItem(int32_t team, std::string_view state, bool showMark) {
    if (gHooks.ToggleStrategyItem) gHooks.ToggleStrategyItem(team, state, showMark);
}

void OpenLineUp(int32_t team, int32_t& changed) {
    changed = FalseValue;
    if (gHooks.LineUp) gHooks.LineUp(team, changed);
}

void OpenDefensivePositioning(int32_t rowOffset, int32_t team) {
    if (gHooks.DefensivePositioning) gHooks.DefensivePositioning(rowOffset, team);
}

void ShowRosterTable(int32_t team, int32_t top, int32_t left, int32_t bottom, int32_t right) {
    if (gHooks.RosterTable) {
        gHooks.RosterTable(team, top, left, bottom, right);
        return;
    }
    // Nothing to scroll yet: the box stays until Enter or Esc.
    for (;;) {
        const int32_t key = GetKeyCode();
        if (key == KeyEnter || key == KeyEsc) return;
    }
}

}  // namespace bb
