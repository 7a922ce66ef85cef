/*
 * Shows the form for the automatic managers, play delay, sound, background picture and simulation
 * preferences. ManagerOptionsDialog fills in the starting answers and runs the form until
 * FirstRefusedField finds nothing to object to. Apply then copies the answers to the shared game,
 * configuration, screen and run records. Until that point these records keep their old values,
 * however often the form goes back for a correction.
 */
#include "main/manager_options.h"

#include <array>
#include <string>

#include "main/field_photograph.h"
#include "main/option_forms.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// A photograph's name fills 20 columns of the stadium list, and the field
// shows all of it: it starts four columns further left than its neighbours
// would suggest, so that it still ends inside the box on 80 columns.
constexpr int32_t kPhotoNameWidth = 20;

// Each entry gives the label's row, column and text, then the answer's row, column, width and
// kind. The photograph's name takes columns 54 to 73, just before the "+" that
// ManagerOptionsDialog prints at 74.
constexpr std::array<FormLayoutEntry, 11> kLayout{{
    {3, 7, "Automatic Manager:       ", 0, 0, 0, "  "},
    {4, 7, "   Visitor [Y/N]         ", 4, 32, 1, "XR"},
    {5, 7, "   Home    [Y/N]         ", 5, 32, 1, "XR"},
    {7, 7, "Delay seconds:           ", 0, 0, 0, "  "},
    {8, 7, "[This determines how quickly the play-by-play progresses]", 0, 0, 0, "  "},
    {9, 7, "   Delay [0-7]           ", 9, 32, 1, "NR"},
    {11, 7, "Sound Effects [y/n]      ", 11, 32, 1, "XR"},
    {11, 35, "Background Picture ", 11, 54, kPhotoNameWidth, "X "},
    {12, 7, "Audio Announcer [y/n]    ", 12, 32, 1, "XR"},
    {13, 7, "Cross-Era Normalization  ", 13, 32, 5, "X "},
    {13, 39, "Performance Focusing [y/N]", 13, 66, 1, "XR"},
}};

// Positions in kLayout counted from 1, including entries that are mere text; Delay is 6 because
// two text lines stand before it. A new layout entry shifts the numbers after it.
enum Field : int32_t {
    VisitorAuto = 2,
    HomeAuto = 3,
    Delay = 6,
    Sound = 7,
    Photo = 8,
    Announcer = 9,
    EraNorm = 10,
    Focusing = 11
};

// The field the form must go back to, or 0 when the answers pass.
int32_t FirstRefusedField(const FormFields& f) {
    const ScreenLayoutRecord& L = ScreenLayout;
    for (int32_t i : {VisitorAuto, HomeAuto}) {
        if (AnswerIn(f[i].Value, "YN")) continue;
        Beep();
        return i;
    }
    const std::string& delay = f[Delay].Value;
    // Compares text, not numbers: an empty or blank answer sorts before "0" and is refused as
    // well.
    if (delay < "0" || delay > "9") {
        Beep();
        return Delay;
    }
    if (!AnswerIn(f[Sound].Value, "YN")) {
        Beep();
        return Sound;
    }
    // The field is five characters wide, so trailing blanks are cut off before the check, as they
    // are in Apply.
    if (!EraAnswerValid(RTrim(f[EraNorm].Value))) {
        int32_t key = 0;
        PopupBox(L.OriginRow + 14, L.OriginCol + 7, EraAnswerMessage, ColorSet.PromptAttr, 5, key);
        return EraNorm;
    }
    for (int32_t i : {Announcer, Focusing}) {
        if (AnswerIn(f[i].Value, "YN")) continue;
        Beep();
        return i;
    }
    // Each answer may be valid alone, but a human manager and a delay of 0 do not go together. The
    // form returns to the delay, not to the manager answers.
    if ((f[VisitorAuto].Value == "N" || f[HomeAuto].Value == "N") && delay == "0") {
        Beep();
        PrintAt(L.OriginRow + 12, L.OriginCol + 7,
                "Do not choose Delay = 0 UNLESS the computer is managing BOTH sides!", ColorSet.NormalAttr);
        plat::SleepMs(3000);
        PrintAt(L.OriginRow + 12, L.OriginCol + 7, Spaces(68), ColorSet.NormalAttr);
        return Delay;
    }
    return 0;
}

void Apply(const FormFields& f) {
    GameStateRecord& g = GameState;
    ConfigSettingsRecord& c = ConfigSettings;
    HideFormCursor();
    TeamState.ComputerManages[1] = f[VisitorAuto].Value == "Y";
    TeamState.ComputerManages[2] = f[HomeAuto].Value == "Y";
    g.PlayDelay = ValInt(f[Delay].Value);
    c.SoundOn = f[Sound].Value == "Y";
    ScreenLayout.PhotoFile = RTrim(f[Photo].Value);
    c.AnnouncerOn = f[Announcer].Value == "Y";
    RunOptions.EraNormalization = RTrim(f[EraNorm].Value);
    RunOptions.PerformanceFocusing = f[Focusing].Value;
    // Must follow the assignment of the sound answer: a delay of 0 turns sound effects off even if
    // "Y" was given.
    if (g.PlayDelay == 0) c.SoundOn = false;
}

}  // namespace

void ManagerOptionsDialog(FormFields& f) {
    const ScreenLayoutRecord& L = ScreenLayout;
    DrawBox({L.OriginRow + 2, L.OriginCol + 5, L.OriginRow + 15, L.OriginCol + 76}, ColorSet.NormalAttr,
            {.title = "Manager Options and other Preferences",
             .caption = "ESC (or close window) to Continue",
             .shadow = true});
    // A click on the "+" beside the background field opens the stadium list.
    PrintAt(L.OriginRow + 11, L.OriginCol + 74, "+", ColorSet.InputAttr);

    f = LoadFormLayout(kLayout, L.OriginRow, L.OriginCol);
    // Without the stadium list the picture field starts empty and F4 opens no picker.
    const bool stadiums = plat::FileExists(StadiumListFile);
    ListLines stadiumLines(StadiumListSize);
    int32_t stadiumCount = 0;
    if (stadiums) LoadStadiumList(stadiumLines, stadiumCount);
    f[VisitorAuto].Value = "N";
    f[HomeAuto].Value = "N";
    f[Delay].Value = LTrim(Str(GameState.PlayDelay));
    f[Sound].Value = ConfigSettings.SoundOption;
    f[Photo].Value = stadiums ? L.PhotoFile : std::string();
    f[Announcer].Value = "Y";
    // Suggests "H" when the teams come from different years; for teams of the same year the field
    // starts empty.
    f[EraNorm].Value = TeamInfo.TeamYear[1] != TeamInfo.TeamYear[2] ? "H" : "";
    f[Focusing].Value = "N";
    // The width is changed when there is no statistics file, but the "N" set above stays, so the
    // field still passes the check.
    if (!IsSet(RunOptions.StatFile)) f[Focusing].Width = -1;

    // Escape leaves the form but does not discard it: the answers are checked and applied just the
    // same.
    const FieldKeys keys{.cancel = KeyEsc, .exitB = KeyF4, .exitC = KeyEsc};
    int32_t start = VisitorAuto;
    for (;;) {
        int32_t key = 0;
        DataEntryForm(key, keys, f.Size(), start, f);
        if (key == KeyF4) {
            if (stadiums) {
                const std::string choice = StadiumPicker(stadiumLines, stadiumCount);
                if (IsSet(choice)) f[Photo].Value = choice;
            }
            start = Photo;
            // Returns to the picture field without checking, so that opening the picker does not
            // bring up complaints about unfinished answers.
            continue;
        }
        // The refused field becomes the starting field of the next round, which puts the user
        // where the correction is needed.
        start = FirstRefusedField(f);
        if (start == 0) break;
    }
    Apply(f);
}

}  // namespace bb
