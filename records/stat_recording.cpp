/*
 * Lets the user name the files a run records into and turns the accepted answers into settings.
 * The form is drawn and filled from the current settings, then edited in a loop that ends only
 * when the user cancels or RefusedField finds nothing to send back. Nothing is stored or deleted
 * before that point, so cancelling leaves settings and disk as they were. Afterwards the names go
 * to RunOptions and ConfigSettings, and files marked for clearing are deleted from the write
 * folder. DrawStatRecordingForm must run before StatRecording, which works on the fields it
 * loaded.
 */
#include "records/stat_recording.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "records/file_manager.h"
#include "records/restart_data.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/input.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// Positions in kRecordingForm counted from 1; the first two entries are captions without input, so
// the names start at 3. Each name is directly followed by its Y/N field, and StatRecording relies
// on that when it reads field + 1.
enum Field : int32_t {
    kStat = 3,
    kStatClear,
    kLineScore,
    kLineClear,
    kBoxScore,
    kBoxClear,
    kScoreCard,
    kCardClear,
    kStarBox,
    kStarClear
};
constexpr int32_t kFieldCount = 12;
constexpr int32_t kPickerLimit = 500;

// Rows and columns are offsets from the screen origin given to LoadFormLayout. The texts
// DrawStatRecordingForm prints beside the fields use the same offsets, so a moved row must be
// moved there too.
constexpr std::array<FormLayoutEntry, kFieldCount> kRecordingForm{{
    {9, 52, " Clear", 0, 0, 0, ""},
    {10, 52, "Existing?", 0, 0, 0, ""},
    {11, 15, "Statistics File: ", 11, 32, 16, "X "},
    {0, 0, "", 11, 55, 1, "XR"},
    {13, 15, "Line Score File: ", 13, 32, 18, "X "},
    {0, 0, "", 13, 55, 1, "XR"},
    {15, 15, "Box Score File:  ", 15, 32, 18, "X "},
    {0, 0, "", 15, 55, 1, "XR"},
    {17, 15, "Score Card File: ", 17, 32, 18, "X "},
    {0, 0, "", 17, 55, 1, "XR"},
    {19, 15, "StarBox File:    ", 19, 32, 18, "X "},
    {0, 0, "", 19, 55, 1, "XR"},
}};

// Cleared together, since OpenStatFiles refuses a set in which one player file is missing while
// another still holds players.
constexpr std::array<std::string_view, 8> kStatSetExtensions = {".STS", ".STB", ".STP", ".STF",
                                                                ".STH", ".RES", ".ROT", ".STD"};

// The name in a field: trailing blanks cut; a cancelled field is no name.
std::string NameIn(const FormField& f) {
    if (f.Value == Chr(KeyEsc)) return {};
    return Trim(f.Value);
}

// Decided by the first three letters in any case, so "lpt1" counts. Such a name is never deleted,
// and box scores and score cards may share it.
bool IsPrinter(const std::string& name) { return UCase(Left(name, 3)) == "LPT"; }

// Two dots in a row are refused anywhere in the name, even without a slash.
bool HoldsFolder(const std::string& name) {
    return name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos;
}

// The box grows with its text: three lines fill rows 7 to 9 below the origin, between borders at
// rows 6 and 10.
void ShowBox(const std::vector<std::string>& lines, std::string_view title) {
    const auto& L = ScreenLayout;
    const int32_t top = L.OriginRow + 6, n = static_cast<int32_t>(lines.size());
    DrawBox({top, L.OriginCol + 14, top + n + 1, L.OriginCol + 66}, ColorSet.ReverseAttr,
            {.title = title, .shadow = true});
    for (int32_t i = 0; i < n; ++i)
        PrintAt(top + 1 + i, L.OriginCol + 16, lines[static_cast<size_t>(i)], ColorSet.ReverseAttr);
}

// False, after the user has been told, when the statistics file belongs to
// the restart data of another schedule (or of one that the user does not
// want to share it with).
bool StatFileFree(const std::string& statName) {
    const std::string restartFile = ConfigSettings.WritePath + statName + std::string(RestartExt);
    RestartRecord r;
    // Restart data that is missing or cannot be read does not block the name. This return comes
    // before PushScreen, so every later path must reach PopScreen.
    if (!plat::FileExists(restartFile) || ReadRestartRecord(restartFile, r) != RestartFileRead::Read) return true;
    const std::string& schedule = RunOptions.ScheduleFile;
    PushScreen();
    bool free = false;
    // With a schedule chosen the names decide and the user can only acknowledge the error; without
    // one there is nothing to compare, so he is asked, with N as the default.
    if (IsSet(schedule)) {
        free = RestartNamesSchedule(r, schedule);
        if (!free) {
            ShowBox({" KVR believes this Stat File is currently ", " being used by another Schedule file.     ",
                     " Selected SCH Name: " + schedule, " Restart File     : " + restartFile,
                     " Restart SCH Name : " + RTrim(r.ScheduleFile.str()),
                     " Restart Date     : " + RTrim(r.SchedDate.str()),
                     " Restart Slot     : " + std::to_string(r.SchedGameSlot),
                     " Slot Game        : " + std::to_string(r.GamesDoneInEntry),
                     "        of        : " + std::to_string(r.GamesInEntry),
                     " Restart Sch Game : " + std::to_string(r.GamesPlayed), " (The SCH names must match)"},
                    "*** ERROR ***");
            GetKeyCode();
        }
    } else {
        ShowBox({" KVR believes this Stat File may be currently ", " in use by a Schedule file.     ",
                 " Do you want to use it anyway? [y/N]:"},
                "*** WARNING ***");
        const auto& L = ScreenLayout;
        plat::Con().SetCursor(L.OriginRow + 10, L.OriginCol + 54);
        const ColorSetRecord& cs = ColorSet;
        free = YesNoPrompt(cs.InputFg, cs.InputBg, cs.NormalFg, cs.NormalBg, "N") == "Y";
    }
    PopScreen();
    return free;
}

// The field to go back to, 0 when the answers pass.
int32_t RefusedField(const FormFields& f) {
    // An answer must be exactly Y or N in either case; a blank one is sent back with a beep.
    for (int32_t clear : {kStatClear, kLineClear, kBoxClear, kCardClear, kStarClear}) {
        const std::string a = UCase(Trim(f[clear].Value));
        if (a != "Y" && a != "N") {
            Beep();
            return clear;
        }
    }
    for (int32_t name : {kStat, kLineScore, kBoxScore, kScoreCard, kStarBox}) {
        if (HoldsFolder(NameIn(f[name]))) {
            MessageBox(
                " A file name here may not name a folder (\\ / : ..): | every file is written to the output folder. ");
            return name;
        }
    }
    // Names are compared in upper case, so "Season" and "SEASON" clash. A blank statistics name
    // skips the test, otherwise it would match every other field left blank.
    const std::string stat = UCase(NameIn(f[kStat]));
    if (!stat.empty()) {
        for (int32_t other : {kLineScore, kBoxScore, kScoreCard, kStarBox}) {
            if (UCase(NameIn(f[other])) == stat) {
                MessageBox(" File names must be different! ");
                return kStat;
            }
        }
    }
    const std::string box = UCase(NameIn(f[kBoxScore]));
    if (!box.empty() && !IsPrinter(box) && box == UCase(NameIn(f[kScoreCard]))) {
        MessageBox(" File names must be different! ");
        return kBoxScore;
    }
    // Comes last because it may put a question to the user, which is worth asking only once all
    // other answers pass.
    if (!stat.empty() && !StatFileFree(NameIn(f[kStat]))) return kStat;
    return 0;
}

// The base name of a statistics file: cut at its first ".".
std::string BaseName(const std::string& name) {
    // InStr counts from 1 and gives 0 when there is no dot. "SEASON.OLD" has it at 7 and becomes
    // "SEASON"; ".STS" has it at 1 and becomes empty, which means no statistics file.
    const int dot = InStr(name, ".");
    return dot > 0 ? Left(name, dot - 1) : name;
}

}  // namespace

void DrawStatRecordingForm(FormFields& fields) {
    const auto& L = ScreenLayout;
    const ColorSetRecord& cs = ColorSet;
    const int32_t r = L.OriginRow, c = L.OriginCol;
    DrawBox({r + 1, c + 7, r + 23, c + 73}, cs.NormalAttr,
            {.title = "Statistics Recording",
             .caption = "ESC (or close window) to Continue",
             .shadow = true,
             .buttons = BoxButtons::Close});
    PrintAt(r + 3, c + 22, "Specify Files to Save Statistical Data", cs.NormalAttr);
    PrintAt(r + 5, c + 9, "Note: These entries are all optional, but if you want to record ", cs.DimAttr);
    PrintAt(r + 6, c + 9, "basic statistics in order to generate a stat report, you must   ", cs.DimAttr);
    PrintAt(r + 7, c + 9, "at least enter a filename for 'Statistics File'. To select an   ", cs.DimAttr);
    PrintAt(r + 8, c + 9, "existing Statistics file press     .", cs.DimAttr);
    // Fills the gap left in the sentence above: the 31 characters up to it start at column 9, so
    // the four blanks begin at column 40.
    PrintAt(r + 8, c + 40, "[F4]", cs.NormalAttr);
    PrintAt(r + 21, c + 9, "The STARBOX file contains box scores of outstanding individual  ", cs.DimAttr);
    PrintAt(r + 22, c + 9, "performances. Leave fields BLANK where data is not desired.     ", cs.DimAttr);
    PrintAt(r + 11, c + 49, "+", cs.InputAttr);
    PrintAt(r + 11, c + 58, "Caution:       ", cs.NormalAttr);
    PrintAt(r + 12, c + 58, "[Y] will erase ", cs.NormalAttr);
    PrintAt(r + 13, c + 58, "all data in    ", cs.NormalAttr);
    PrintAt(r + 14, c + 58, "specified file.", cs.NormalAttr);

    fields = LoadFormLayout(kRecordingForm, r, c);
    fields[kStat].Value = RunOptions.StatFile;
    fields[kLineScore].Value = RunOptions.LineScoreFile;
    fields[kBoxScore].Value = RunOptions.BoxScoreFile;
    fields[kScoreCard].Value = RunOptions.ScoreCardFile;
    fields[kStarBox].Value = ConfigSettings.StarBoxFile;
    // Reset at each drawing, so an earlier Y never carries over into another erasure.
    for (int32_t clear : {kStatClear, kLineClear, kBoxClear, kCardClear, kStarClear}) fields[clear].Value = "N";
}

// Returns the key that ended the form: KeyF3 when cancelled, otherwise the one with which the
// answers were accepted. Esc accepts too, as the form's caption says.
int32_t StatRecording(FormFields& fields) {
    int32_t key = 0, current = kStat;
    for (;;) {
        // A click on "[F4]" (or on the "+" by the name) opens the picker too.
        const int32_t clickMode = ScreenLayout.FormClickMode;
        ScreenLayout.FormClickMode = 2;
        DataEntryForm(key, {.cancel = KeyF3, .exitB = KeyF4, .exitC = KeyEsc}, kFieldCount, current, fields);
        // Put back before the key is looked at, so that neither the picker nor any return runs
        // with the form's click mode.
        ScreenLayout.FormClickMode = clickMode;
        if (key == KeyF3) return key;
        if (key == KeyF4) {
            std::string saved;
            SaveScreenRect(saved, 3, 57, 21, 79);
            const std::string mode = ScreenLayout.ModeLetter;
            ScreenLayout.ModeLetter = "1";
            ListLines list;
            PickerChoice choice;
            FileManager(ConfigSettings.WritePath + "*.STS", kPickerLimit, list, choice);
            ScreenLayout.ModeLetter = mode;
            // Without a valid choice the field keeps what was typed.
            if (list.InRange(choice.index)) {
                const std::string name = RTrim(list[choice.index]);
                // The list holds *.STS names, so the last four characters are the extension:
                // "SEASON.STS" has 10 and leaves "SEASON".
                fields[kStat].Value = Left(name, static_cast<int>(name.size()) - 4);
            }
            RestoreScreenRect(saved, 3, 57, 21, 79);
            current = kStat;
            continue;
        }
        // A refused field becomes the one where editing resumes, with all other entries kept.
        current = RefusedField(fields);
        if (current == 0) break;
    }

    const std::string& write = ConfigSettings.WritePath;
    const std::string stat = BaseName(NameIn(fields[kStat]));
    // Stored without extension, because StatFilePath appends one for each file of the set.
    RunOptions.StatFile = stat;
    if (!stat.empty() && UCase(Trim(fields[kStatClear].Value)) == "Y") {
        for (std::string_view ext : kStatSetExtensions) {
            const std::string path = write + stat + std::string(ext);
            if (plat::FileExists(path)) plat::DeleteFile(path);
        }
    }
    const std::pair<int32_t, std::string*> outputs[] = {{kLineScore, &RunOptions.LineScoreFile},
                                                        {kBoxScore, &RunOptions.BoxScoreFile},
                                                        {kScoreCard, &RunOptions.ScoreCardFile},
                                                        {kStarBox, &ConfigSettings.StarBoxFile}};
    for (const auto& [field, global] : outputs) {
        const std::string name = NameIn(fields[field]);
        *global = name;
        // The test for an empty name matters: the path would otherwise be the write folder alone.
        // A file not marked Y is left in place.
        if (!name.empty() && !IsPrinter(name) && UCase(Trim(fields[field + 1].Value)) == "Y" &&
            plat::FileExists(write + name))
            plat::DeleteFile(write + name);
    }
    return key;
}

// False only when the user cancelled with F3; the settings are then unchanged.
bool AskRecordingNames() {
    FormFields form;
    DrawStatRecordingForm(form);
    return StatRecording(form) != KeyF3;
}

}  // namespace bb
