/*
 * Answers what a play asks when a manager has to decide, reading the team at bat through
 * GameState.it and the fielding team through GameState.id, so the answers change sides with those
 * two.
 */
#include "engine/play_prompts.h"

#include "engine/narration.h"
#include "platform/clock.h"
#include "screen/boxes.h"
#include "screen/play_ticker.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/screen_layout.h"

namespace bb {

bool HumanOffence() { return !TeamState.ComputerManages[GameState.it] && !ConfigSettings.AutoCoach; }
bool HumanDefence() { return !TeamState.ComputerManages[GameState.id] && !ConfigSettings.AutoDefense; }

bool AskYes(int32_t col, std::string_view question) {
    int32_t key = 0;
    PopupBox(ScreenLayout.OriginRow + 10, ScreenLayout.OriginCol + col, question, ColorSet.PromptAttr, 0, key);
    return key == 'Y' || key == 'y';
}

std::string WithChance(std::string_view question, int32_t percent) {
    std::string text(question);
    text += '(';
    text += std::to_string(percent);
    text += "%)";
    return text;
}

// Negative when the team at bat leads: 3 runs against its 5 give -2.
int32_t RunsBehind() { return LineScore.TeamRuns[GameState.id] - LineScore.TeamRuns[GameState.it]; }

void ShowTickerAndPause(int32_t ms) {
    if (!PlaysShown()) return;
    ShowPlayByPlay(true, false);
    // Emptied after showing, so the next call does not repeat these lines; when plays are not
    // shown the queue is left alone.
    PlayByPlay.PlayTextCount = 0;
    plat::SleepMs(ms);
}

}  // namespace bb
