/*
 * Runs the two option forms that come before simulated games. "Simulation Options" is split into a
 * drawing step and an editing step that share the caller's fields, and its answers stay in those
 * fields. "More Simulation Options" does both in one call and stores its answers in RunOptions and
 * GameState. Each form repeats entry until its answers pass, going back to a refused field. The
 * run's mode and statistics file must be settled before the second form, since they decide which
 * of its fields apply.
 */
#include "main/simulation_options.h"

#include <array>
#include <string>

#include "main/dh_rules.h"
#include "main/option_forms.h"
#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// Rows count from the top of the box, not of the screen. The array takes its size from
// SimulationOptionsFieldCount, which also bounds the check of the answers.
constexpr std::array<FormLayoutEntry, SimulationOptionsFieldCount> kSimulationLayout{{
    {2, 14, "How many games do you want to simulate?", 2, 54, 6, "N "},
    {4, 14, "Auto-Lineup         (Visitor)    [y/N] ", 4, 53, 1, "XR"},
    {6, 14, "                    (Home)       [y/N] ", 6, 53, 1, "XR"},
    {8, 14, "Adjust Batting Order(Visitor)[y/N/c/f] ", 8, 53, 1, "XR"},
    {10, 14, "                    (Home)   [y/N/c/f] ", 10, 53, 1, "XR"},
    {12, 14, "Use Designated-Hitter?           [Y/N] ", 12, 53, 1, "XR"},
    {14, 14, "Use Automatic Runner?            [Y/N] ", 14, 53, 1, "XR"},
    {16, 14, "Use Spot Starters?               [y/N] ", 16, 53, 1, "XR"},
}};

// The first five fields serve every mode and the last two are left out of a two-team run by a
// smaller field count, so those two must stay at the end.
constexpr std::array<FormLayoutEntry, 7> kMoreLayout{{
    {2, 23, "Cross-Era Normalization  [YYYYL] ", 2, 57, 5, "X "},
    {4, 23, "Performance Focusing?      [y/N] ", 4, 57, 1, "XR"},
    {6, 23, "Pause after every game?    [y/N] ", 6, 57, 1, "XR"},
    {8, 23, "Pause after date change?   [y/N] ", 8, 57, 1, "XR"},
    {10, 23, "Delay Factor               [0-7] ", 10, 57, 1, "N "},
    {12, 23, "Auto-Lineup?               [Y/n] ", 12, 57, 1, "XR"},
    {14, 23, "Optimize Batting Order?[Y/n/c/f] ", 14, 57, 1, "XR"},
}};

// The values are positions in kMoreLayout counted from 1; a field moved there has to move here
// too.
enum MoreField : int32_t {
    EraNorm = 1,
    Focusing = 2,
    PauseGame = 3,
    PauseDay = 4,
    Delay = 5,
    AutoLineup = 6,
    Order = 7
};

bool TwoTeamRun() { return ScreenLayout.ModeLetter == "T"; }

// The letters each field of "Simulation Options" accepts; field 1 is the number of games.
std::string_view SimulationLetters(int32_t field) { return field == 4 || field == 5 ? "YNCF" : "YN"; }

// The era field is not covered here: it is checked by EraAnswerValid.
std::string_view MoreLetters(int32_t field) {
    switch (field) {
        case Delay: return "0123456789";
        case Order: return "YNCF";
        default: return "YN";
    }
}

// The field "More Simulation Options" must go back to, or 0 when the answers pass.
int32_t MoreRefusedField(const FormFields& f, int32_t rowOffset, int32_t fieldCount) {
    const ScreenLayoutRecord& L = ScreenLayout;
    // The era is checked first and has its own message; the other fields are looked at only once
    // it passes, and their refusal just beeps.
    if (!EraAnswerValid(RTrim(f[EraNorm].Value))) {
        int32_t key = 0;
        PopupBox(L.OriginRow + rowOffset + 3, L.OriginCol + 7, EraAnswerMessage, ColorSet.PromptAttr, 5, key);
        return EraNorm;
    }
    int32_t refused = 0;
    // The loop runs on after a refusal, so the last refused field wins: with fields 3 and 5 both
    // wrong, entry resumes at 5.
    for (int32_t i = Focusing; i <= fieldCount; ++i)
        if (!AnswerIn(f[i].Value, MoreLetters(i))) refused = i;
    if (refused != 0) Beep();
    return refused;
}

}  // namespace

void ShowSimulationOptions(int32_t rowOffset, FormFields& f) {
    const ScreenLayoutRecord& L = ScreenLayout;
    const int32_t top = L.OriginRow + rowOffset;
    DrawBox({top, L.OriginCol + 12, top + 18, L.OriginCol + 69}, ColorSet.NormalAttr,
            {.title = "Simulation Options", .caption = "ESC (or close window) to continue", .shadow = true});
    plat::Con().SetTextAttr(static_cast<uint8_t>(ColorAttr(7, ColorSet.NormalBg)));
    f = LoadFormLayout(kSimulationLayout, top, L.OriginCol);
    f[1].Value.clear();
    for (int32_t i = 2; i <= 5; ++i) f[i].Value = "N";
    f[6].Value = DHDefault();
    f[7].Value = AutoRunnerDefault();
    f[8].Value = "N";
}

void EditSimulationOptions(FormFields& f, int32_t startField) {
    // Esc fills the cancel slot as well, and the key is not looked at afterwards: this form has no
    // way to abort, and ends when all answers pass.
    const FieldKeys keys{.cancel = KeyEsc, .exitB = KeyEsc, .exitC = KeyEsc};
    int32_t start = startField;
    for (;;) {
        int32_t key = 0;
        DataEntryForm(key, keys, SimulationOptionsFieldCount, start, f);
        // From here start doubles as the result of the check, 0 meaning nothing refused. The first
        // refused field wins: 10 games with a wrong letter in fields 4 and 6 resumes at 4.
        start = 0;
        if (ValInt(f[1].Value) < 1) start = 1;
        for (int32_t i = 2; i <= SimulationOptionsFieldCount && start == 0; ++i)
            if (!AnswerIn(f[i].Value, SimulationLetters(i))) start = i;
        if (start == 0) return;
        Beep();
    }
}

void MoreSimulationOptions(int32_t rowOffset, FormFields& f) {
    const ScreenLayoutRecord& L = ScreenLayout;
    const ScheduleRunRecord& r = ScheduleRun;
    const bool twoTeams = TwoTeamRun();
    // A two-team run has already had lineup and batting order asked for each team in the other
    // form. The box below shrinks to match: its last field stands on row 10 instead of 14, and its
    // height is 12 instead of 16.
    const int32_t fieldCount = twoTeams ? 5 : 7;
    const int32_t top = L.OriginRow + rowOffset;
    DrawBox({top, L.OriginCol + 21, top + (twoTeams ? 12 : 16), L.OriginCol + 63}, ColorSet.NormalAttr,
            {.title = "More Simulation Options", .caption = "ESC (or close window) to Continue"});

    f = LoadFormLayout(kMoreLayout, top, L.OriginCol);
    // "H" is proposed only when the two teams of a two-team run come from different years, as with
    // 1927 against 1961; otherwise the field starts blank.
    f[EraNorm].Value = twoTeams && TeamInfo.TeamYear[1] != TeamInfo.TeamYear[2] ? "H" : "";
    f[Focusing].Value = "N";
    // Without a statistics file the field keeps its preset "N", which still passes the check and
    // is stored like a typed answer.
    if (!IsSet(RunOptions.StatFile)) f[Focusing].Width = -1;
    f[PauseGame].Value = "N";
    f[PauseDay].Value = "N";
    // A pause at each new date means nothing when the filter keeps one team's or one league's games.
    if (!r.ScheduleRunning || IsSet(r.FilterTeam) || IsSet(r.FilterLeague)) f[PauseDay].Width = -1;
    f[Delay].Value = "0";
    f[AutoLineup].Value = "Y";
    f[Order].Value = "Y";

    const FieldKeys keys{.cancel = KeyF3, .exitB = KeyEsc, .exitC = KeyEsc};
    int32_t start = EraNorm;
    for (;;) {
        int32_t key = 0;
        DataEntryForm(key, keys, fieldCount, start, f);
        // Nothing has been stored yet at this point, so F3 leaves the options and the delay as
        // they were before the form.
        if (key == KeyF3) return;
        start = MoreRefusedField(f, rowOffset, fieldCount);
        if (start == 0) break;
    }

    RunOptionsRecord& o = RunOptions;
    GameStateRecord& g = GameState;
    o.EraNormalization = RTrim(f[EraNorm].Value);
    o.PerformanceFocusing = f[Focusing].Value;
    o.PauseGameOption = f[PauseGame].Value;
    o.PauseDayOption = f[PauseDay].Value;
    g.PlayDelay = ValInt(f[Delay].Value);
    g.SavedDelay = g.PlayDelay;
    // Fields 6 and 7 were neither offered nor checked in a two-team run, so they must not
    // overwrite the options of the two teams.
    if (twoTeams) return;
    // One answer serves both the visitors (1) and the home team (2), here and for the batting
    // order.
    o.AutoLineupOption[1] = o.AutoLineupOption[2] = f[AutoLineup].Value == "Y";
    o.BattingOrderOption[1] = o.BattingOrderOption[2] = f[Order].Value;
}

}  // namespace bb
