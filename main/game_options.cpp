/*
 * Runs the in-game options form in two stages: one call loads the layout and gives the field
 * count, the next fills in the answers, edits and checks them, then stores them. The count from
 * the first call is what the second expects, along with the same fields. Answers stay as text in
 * the form until every check passes, and only then do the shared team, game, configuration and run
 * records change. A refused answer sends control back to the form at the field concerned.
 */
#include "main/game_options.h"

#include <array>
#include <string>

#include "main/option_forms.h"
#include "screen/boxes.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// The order here fixes the field numbers, counted from 1. The second row is a bare caption with no
// answer.
constexpr std::array<FormLayoutEntry, GameOptionsFieldCount> kLayout{{
    {8, 24, "Quick-Play game:      [Y/N] ", 8, 52, 1, "X "},
    {9, 24, "Auto Manager:               ", 0, 0, 0, "  "},
    {10, 24, "   Visitor            [Y/N] ", 10, 52, 1, "XR"},
    {11, 24, "   Home               [Y/N] ", 11, 52, 1, "XR"},
    {12, 24, "Delay (Play-by-Play)  [0-7] ", 12, 52, 1, "NR"},
    {13, 24, "Color Scheme          [1-6] ", 13, 52, 1, "NR"},
    {14, 24, "Change Background     [Y/N] ", 14, 52, 1, "XR"},
    {15, 24, "Sound                 [Y/N] ", 15, 52, 1, "XR"},
    {16, 24, "Announcer Audio       [Y/N] ", 16, 52, 1, "XR"},
    {17, 24, "Focusing              [Y/N] ", 17, 52, 1, "XR"},
    {18, 24, "Pause After Each Game [Y/N] ", 18, 52, 1, "XR"},
    {19, 24, "Pause After Each Date [Y/N] ", 19, 52, 1, "XR"},
}};

// Positions in kLayout, counted from 1; 2 is skipped because it is the "Auto Manager:" caption.
// Moving a row means renumbering here.
enum Field : int32_t {
    QuickPlay = 1,
    VisitorAuto = 3,
    HomeAuto = 4,
    Delay = 5,
    Scheme = 6,
    Background = 7,
    Sound = 8,
    Announcer = 9,
    Focusing = 10,
    PauseGame = 11,
    PauseDay = 12
};

std::string YesNo(bool on) { return on ? "Y" : "N"; }

// An option that was never set is off.
std::string YesOrNo(const std::string& option) { return option == "Y" ? "Y" : "N"; }

void Popup(int32_t colOffset, std::string_view text) {
    const ScreenLayoutRecord& L = ScreenLayout;
    int32_t key = 0;
    PopupBox(L.OriginRow + 18, L.OriginCol + colOffset, text, ColorSet.PromptAttr, 2, key);
}

// The field the form must go back to, or 0 when the answers pass.
int32_t FirstRefusedField(FormFields& f) {
    if (!AnswerIn(f[QuickPlay].Value, "YN")) {
        Beep();
        return QuickPlay;
    }
    for (int32_t i : {VisitorAuto, HomeAuto, Background, Sound, Announcer, Focusing, PauseGame, PauseDay}) {
        if (AnswerIn(f[i].Value, "YN")) continue;
        Beep();
        return i;
    }
    // Changed in the form itself, so Apply later stores the sound as off.
    if (f[Delay].Value == "0") f[Sound].Value = "N";
    const std::string& scheme = f[Scheme].Value;
    // This compares text, not numbers: an empty answer sorts before "1" and is refused too.
    if (scheme < "1" || scheme > "6") {
        Popup(22, " Color Scheme out of range [1-6]");
        return Scheme;
    }
    // A delay of 0 passes only when the computer manages both teams: visitor Y, home N and delay 0
    // goes back to the Delay field.
    if ((f[VisitorAuto].Value == "N" || f[HomeAuto].Value == "N") && f[Delay].Value == "0") {
        Popup(17, " Delay cannot be 0 if either AutoManager = N ");
        return Delay;
    }
    return 0;
}

void Apply(const FormFields& f) {
    GameStateRecord& g = GameState;
    ConfigSettingsRecord& c = ConfigSettings;
    RunOptionsRecord& o = RunOptions;
    HideFormCursor();
    TeamState.ComputerManages[1] = f[VisitorAuto].Value == "Y";
    TeamState.ComputerManages[2] = f[HomeAuto].Value == "Y";
    g.PlayDelay = ValInt(f[Delay].Value);
    c.ColorScheme = ValInt(f[Scheme].Value);
    GameLoop.ChangeBackground = f[Background].Value;
    c.SoundOn = f[Sound].Value == "Y";
    c.AnnouncerOn = f[Announcer].Value == "Y";
    o.PerformanceFocusing = f[Focusing].Value;
    o.PauseGameOption = f[PauseGame].Value;
    o.PauseDayOption = f[PauseDay].Value;
    // Must stay after the assignments above, because it overrides them: visitor N, delay 3 and
    // sound Y still end as computer-managed, 0 and off.
    if (f[QuickPlay].Value == "Y") {
        TeamState.ComputerManages[1] = TeamState.ComputerManages[2] = true;
        g.PlayDelay = 0;
        c.SoundOn = false;
    }
}

}  // namespace

int32_t ReadGameOptionsForm(FormFields& fields) {
    const ScreenLayoutRecord& L = ScreenLayout;
    fields = LoadFormLayout(kLayout, L.OriginRow, L.OriginCol);
    return GameOptionsFieldCount;
}

void GameOptionsDialog(int32_t fieldCount, FormFields& f) {
    f[QuickPlay].Value = "N";
    f[VisitorAuto].Value = YesNo(TeamState.ComputerManages[1]);
    f[HomeAuto].Value = YesNo(TeamState.ComputerManages[2]);
    // Keeps just the last character of the number's text, so a delay of 3 fills the one-character
    // field with "3".
    f[Delay].Value = Right(Str(GameState.PlayDelay), 1);
    f[Scheme].Value = LTrim(Str(ConfigSettings.ColorScheme));
    f[Background].Value = "N";
    f[Sound].Value = YesNo(ConfigSettings.SoundOn);
    f[Announcer].Value = YesNo(ConfigSettings.AnnouncerOn);
    f[Focusing].Value = YesOrNo(RunOptions.PerformanceFocusing);
    f[PauseGame].Value = YesOrNo(RunOptions.PauseGameOption);
    f[PauseDay].Value = YesOrNo(RunOptions.PauseDayOption);

    // Esc is the only way out, and it applies what passes the checks.
    const FieldKeys keys{.cancel = KeyEsc, .exitB = KeyEsc, .exitC = KeyEsc};
    // Holds the field where the form opens; after a refusal it becomes the refused field, and 0
    // ends the loop.
    int32_t start = QuickPlay;
    do {
        int32_t key = 0;
        DataEntryForm(key, keys, fieldCount, start, f);
        start = FirstRefusedField(f);
    } while (start != 0);
    Apply(f);
}

}  // namespace bb
