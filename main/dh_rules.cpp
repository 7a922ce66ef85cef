#include "main/dh_rules.h"

#include "engine/roster.h"
#include "platform/clock.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/forms.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

bool ScheduleOrSeriesRun() {
    const std::string& mode = ScreenLayout.ModeLetter;
    return ScheduleRun.ScheduleRunning || ScheduleRun.SeriesRunning || mode == "S" || mode == "E";
}

// The home team's season: century "19" or "20" and the two-digit year, both
// compared as texts.
std::string HomeCentury() { return TeamInfo.TeamCentury[2]; }
std::string HomeYear() { return Left(TeamInfo.TeamName[2], 2); }

// The league "A" has used the designated hitter since 1974, the league "N"
// since 2022; other leagues never.
bool HomeLeagueUsesDH() {
    const std::string& league = TeamInfo.TeamLeague[2];
    if (league == "A") return (HomeCentury() == "19" && HomeYear() > "73") || HomeCentury() == "20";
    if (league == "N") return HomeCentury() == "20" && HomeYear() > "21";
    return false;
}

// Both major leagues start extra innings with a runner since 2022.
bool HomeLeagueUsesAutoRunner() {
    const std::string& league = TeamInfo.TeamLeague[2];
    return (league == "A" || league == "N") && HomeCentury() == "20" && HomeYear() > "21";
}

// The answer a game is played by. A run that asked no question (a
// command-line, schedule or series run) has none yet, or one that is no
// answer: the game takes the proposed one, worked out now that both team
// files are loaded. The option itself is left as it was given, so that each
// pairing proposes for its own home team.
std::string AnswerOf(const std::string& option, std::string_view answers, std::string (*proposed)()) {
    if (option.size() == 1 && answers.find(option[0]) != std::string_view::npos) return option;
    return proposed();
}

bool LineupHasDH(int32_t team) {
    for (int32_t s = 1; s <= LineupSlots; ++s)
        if (Roster.LineupPosition(s, team) == 10) return true;
    return false;
}

// One question of the schedule set-up: the box, then the two lines and the
// one-character field until the answer is one of the accepted letters.
std::string AskRunQuestion(int32_t boxRow, int32_t fieldCol, const std::string& question, const std::string& keys,
                           const std::string& proposed, std::string_view accepted) {
    const ScreenLayoutRecord& L = ScreenLayout;
    const ColorSetRecord& C = ColorSet;
    DrawBox({L.OriginRow + boxRow, L.OriginCol + 12, L.OriginRow + boxRow + 3, L.OriginCol + 66}, C.NormalAttr);
    for (;;) {
        PrintAt(L.OriginRow + boxRow + 1, L.OriginCol + 14, question, C.DimAttr);
        PrintAt(L.OriginRow + boxRow + 2, L.OriginCol + 14, keys, C.DimAttr);
        const EditFieldResult edit = EditField({.fg = C.InputFg,
                                                .bg = C.InputBg,
                                                .at = {L.OriginRow + boxRow + 1, L.OriginCol + fieldCol, 1},
                                                .type = "X?",
                                                .initial = proposed});
        std::string answer = edit.text;
        if (edit.Clicked() && Chr(ScreenChar(edit.mouseY, edit.mouseX)) == GlyphClose) answer = proposed;
        answer = UCase(Trim(answer));
        if (answer.size() == 1 && accepted.find(answer[0]) != std::string_view::npos) return answer;
    }
}

}  // namespace

std::string DHDefault() {
    if (ScheduleOrSeriesRun()) return "H";
    return HomeLeagueUsesDH() ? "Y" : "N";
}

std::string AutoRunnerDefault() {
    if (ScheduleOrSeriesRun()) return "H";
    return HomeLeagueUsesAutoRunner() ? "Y" : "N";
}

void SetDHRule() {
    GameStateRecord& g = GameState;
    const std::string option = AnswerOf(RunOptions.DHOption, "YANHE", DHDefault);
    if (option == "Y" || option == "A") {
        g.DHInUse = true;
    } else if (option == "N") {
        g.DHInUse = false;
    } else if (option == "H") {
        g.DHInUse = HomeLeagueUsesDH();
        // The home team's file may say otherwise; the visitor's never counts.
        if (TeamInfo.TeamDHRule[2] == TrueValue) g.DHInUse = true;
        if (TeamInfo.TeamDHRule[2] == 1) g.DHInUse = false;
    } else {
        g.DHInUse = LineupHasDH(1) || LineupHasDH(2);
    }
    if (g.DHInUse) {
        AddDH(1);
        AddDH(2);
    } else {
        RemoveDH(1);
        RemoveDH(2);
    }
}

void SetAutoRunnerRule() {
    GameStateRecord& g = GameState;
    const std::string option = AnswerOf(RunOptions.AutoRunnerOption, "YANH", AutoRunnerDefault);
    if (option == "Y" || option == "A")
        g.AutoRunnerInUse = true;
    else if (option == "N")
        g.AutoRunnerInUse = false;
    else
        g.AutoRunnerInUse = HomeLeagueUsesAutoRunner();
}

void AskDesignatedHitter() {
    RunOptions.DHOption = AskRunQuestion(14, 39, " Use Designated Hitter? ",
                                         " [H]ome Team Rules  [A]lways  [E]ither  [N]ever ", DHDefault(), "HAEYN");
    plat::SleepMs(40);
}

void AskAutoRunner() {
    RunOptions.AutoRunnerOption = AskRunQuestion(18, 55, " Use Automatic Runner in extra innings? ",
                                                 " [H]ome Team Rules  [Y]es  [N]o ", AutoRunnerDefault(), "HYN");
    plat::SleepMs(50);
}

void PitchersToBattingSlots() {
    for (int32_t team = 1; team <= 2; ++team) {
        int32_t slot = 9;
        for (int32_t s = 1; s <= LineupSlots; ++s) {
            if (Roster.LineupPosition(s, team) == 1) {
                slot = s;
                break;
            }
        }
        PitcherToBattingSlot(slot, team);
    }
}

}  // namespace bb
