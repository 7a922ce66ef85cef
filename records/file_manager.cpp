/*
 * Shows a window of files and passes the key pressed on an entry to the action of the current
 * mode. The mode letter selects a title, key line and help text; a letter without a title gives a
 * plain picker that returns after one choice. The files are gathered once, before the loop, and
 * the same list is drawn again after a view or an edit. The key variable steers the loop: it goes
 * round while key holds kEditedKey and returns on any other value.
 */
#include "records/file_manager.h"

#include <array>
#include <span>
#include <string>

#include "platform/files.h"
#include "records/file_actions.h"
#include "records/schedule_editor.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/input.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// Negative, so that it cannot be mistaken for a character code.
constexpr int32_t kEditedKey = -99;

// Eleven lines are the most the help box can hold, and ShowHelp cuts a line after 61 characters;
// longer text needs a larger box there.
constexpr std::array<std::string_view, 11> kScheduleHelp = {
    "   SCH files are a database of games played by date. You can",
    "interrupt a SCH and the stats and re-start data are saved",
    "so you can continue later (but be sure to specify the same",
    "stat file).",
    "   To manage one or more teams yourself, press E to edit the",
    "schedule. Then select the starting date when YOU want to",
    "manage your team(s). In the Options column, type in /vm:+ (to",
    "indicate you wish to manage the visiting team) or /hm:+ (to",
    "indicate the home team). To remove your team(s) from manual",
    "control type in /vm:- or /hm:- on the date when you want the",
    "computer to take over. See documentation for details.",
};
constexpr std::array<std::string_view, 10> kSeriesHelp = {
    "   SER files are just a simple text listing of games to be",
    "played. A simulation based on a SER file CANNOT be restarted",
    "at the point it was interrupted, so you usually want to let",
    "them finish once you start one. Generally you want KVR to",
    "manage all the teams and crank through the simulation as",
    "quickly as possible.",
    "   Hit [V] or [E] to view or edit. Notice that /H: and /V:",
    "specify home and visitor and /n: specifies the number of",
    "games to run. Those are usually the only options that a SER",
    "file uses. See documentation for details.",
};
constexpr std::array<std::string_view, 7> kStatisticsHelp = {
    "   These are the statistics files that have been specified by",
    "the user in the [Statistics Recording Options] window. No",
    "matter which simulation type you choose (manual, two-team,",
    "SCH or SER) you have the option of saving the statistics that",
    "are generated. You can then build a report at any time by",
    "selecting the file. Or hit the [Delete] key to permanently",
    "discard the file.",
};

// Holds views only, so the text must outlive it; the literals and constant arrays used here last
// for the whole run.
struct ModeText {
    std::string_view title, keys;
    std::span<const std::string_view> help;
};

ModeText TextOfMode(const std::string& mode) {
    if (mode == "S") return {"Schedule Files", "[E]dit [N]ew  ESC:Menu", kScheduleHelp};
    if (mode == "E") return {"Series Files", "[V]iew [E]dit [N]ew  ESC:Menu", kSeriesHelp};
    if (mode == "A") return {"Statistics Files", "DEL:Delete  ESC:Menu", kStatisticsHelp};
    // The empty title is what FileManager tests to tell the plain picker from the file modes.
    return {};
}

void ShowHelp(std::span<const std::string_view> help) {
    const auto& L = ScreenLayout;
    DrawBox({L.OriginRow + 12, L.OriginCol + 8, L.OriginRow + 24, L.OriginCol + 71}, ColorSet.NormalAttr);
    // The box spans rows 12 to 24, which leaves rows 13 to 23 for text.
    int32_t row = L.OriginRow + 13;
    for (std::string_view line : help) {
        std::string text(line);
        text.resize(61, ' ');
        PrintAt(row++, L.OriginCol + 9, text, ColorSet.NormalAttr);
    }
}

bool IsNavigation(const std::string& entry) { return entry == ".." || entry == "C:\\" || entry == "/"; }

// The files of each mask into list; false when there were more than limit.
bool ListMasks(std::string_view patterns, int32_t limit, ListLines& list, int32_t& count) {
    // Without a bar, npos makes the first substr take the whole string, and the second mask stays
    // empty and is skipped. "A*.SCH|B*.SCH" gives the two masks in that order.
    const size_t bar = patterns.find('|');
    const std::string_view masks[] = {patterns.substr(0, bar),
                                      bar == std::string_view::npos ? std::string_view() : patterns.substr(bar + 1)};
    for (std::string_view mask : masks) {
        if (mask.empty()) continue;
        for (const std::string& found : plat::ListFiles(mask)) {
            // Tested before the file is added, so with a limit of 2 a third file ends the search
            // with count still 2 and the first two files in list.
            if (count >= limit) return false;
            ++count;
            // Entries count from 1, so count is both the number of files and the index of the
            // newest one.
            if (count > list.Size()) list.Resize(count);
            list[count] = UCase(found);
        }
    }
    return true;
}

}  // namespace

CellRect FileManagerBox() {
    const auto& L = ScreenLayout;
    return {L.OriginRow + 2, L.OriginCol + 2, L.OriginRow + 10, L.OriginCol + 46};
}

void FileManager(std::string_view patterns, int32_t limit, ListLines& list, PickerChoice& choice) {
    // A copy, so the loop keeps to one mode even if the shared letter changes during an action.
    const std::string mode = ScreenLayout.ModeLetter;
    const ModeText text = TextOfMode(mode);
    const bool fileMode = !text.title.empty();
    const ColorSetRecord& cs = ColorSet;

    list.Clear();
    int32_t count = 0;
    // Too many files is no reason to stop: after the message the picker runs on the files that
    // fitted.
    if (!ListMasks(patterns, limit, list, count)) {
        Beep();
        MessageBox("Error: Too Many Files. Limit is " + std::to_string(limit));
    }
    // A way out of the folder with no file beside it counts as an empty list.
    if (count == 1 && IsNavigation(RTrim(list[1]))) count = 0;

    if (fileMode) ShowHelp(text.help);
    const CellRect box = fileMode ? FileManagerBox() : CellRect{3, 57, 21, 79};
    // The two rows taken off are the top and bottom edges of the box.
    const PickerLayout layout{.rowsPerColumn = box.Rows() - 2,
                              .columns = fileMode ? 3 : 1,
                              .itemWidth = fileMode ? 12 : box.Cols() - 3,
                              .box = box,
                              .normalAttr = cs.NormalAttr,
                              .selectAttr = cs.InputAttr};
    for (;;) {
        DrawBox(box, cs.NormalAttr,
                {.title = text.title, .caption = text.keys, .frame = fileMode ? BoxFrame::Double : BoxFrame::Single});
        // Cleared on each pass, so that the choice of the pass before cannot be taken for a new
        // one.
        choice.index = 0;
        choice.mode = 0;
        ListPicker(list, count, layout, choice);
        if (!fileMode) return;
        int32_t key = choice.mode;
        if (mode == "S") {
            ScheduleFileCommand(list, choice.index, key);
        } else if (mode == "E") {
            DoFileCommand(list, choice.index, key);
            // Viewing or editing a series is no choice of it: the list comes back.
            if ((key == 'V' || key == 'E') && choice.index > 0) key = kEditedKey;
        } else {
            // key is passed by value and stays as it was, so this mode returns after one key. list
            // may then still name deleted files; the next call gathers them afresh.
            DeleteStatFiles(list, choice.index, key);
        }
        if (key != kEditedKey) return;
    }
}

}  // namespace bb
