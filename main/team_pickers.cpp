/*
 * Lets the user choose the visiting team and then the home team from the *.DAT files of a folder,
 * with files in the left pane and folders in the right. TeamPicker::Run serves the file pane once
 * per team; from there the user can cross to the folder pane, where a new folder relists the
 * files. pick_ says whose turn it is, going from 1 to 3, and each choice is stored in TeamInfo
 * with its folder. Leaving early returns false, and both ways out go back to the home directory.
 */
#include "main/team_pickers.h"

#include <cstdint>
#include <string>

#include "main/folder_list.h"
#include "platform/console.h"
#include "platform/files.h"
#include "records/file_actions.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/files_programs.h"
#include "screen/input.h"
#include "screen/list_picker.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr int32_t kListCapacity = 1500;
// Colour 14 on background 1: the background is counted in sixteens.
constexpr int32_t kCaptionHighlight = 14 + 16 * 1;

// Both captions have the same length, and the home team's is padded so that the 13 highlighted
// cells cover "VISITING TEAM" or "HOME TEAM" with four blanks.
const std::string kVisitingCaption = "  Dbl-click (or Enter) VISITING TEAM ";
const std::string kHomeCaption = "  Dbl-click (or Enter) HOME TEAM     ";

class TeamPicker {
public:
    TeamPicker() : folders_(kListCapacity), files_(kListCapacity) {
        const ScreenLayoutRecord& L = ScreenLayout;
        // Centres the panes. A console of 25 by 80 gives rows 2 to 23 and columns 1 to 79; 44 by
        // 102 gives rows 5 to 39 and columns 12 to 90.
        t_ = 1 + IntDiv(L.ConsoleRows - 20, 5);
        b_ = L.ConsoleRows - t_;
        l_ = IntDiv(L.ConsoleCols - 78, 2);
        r_ = L.ConsoleCols - l_;
    }

    bool Run() {
        InitPickerFolder();
        ShowFolderList(folders_, folderCount_);
        ListTeamFiles();
        // The folder list is drawn as the active pane and left at once: the
        // file pane is where the choice starts.
        DrawFolderPane(true);
        folderActive_ = true;
        for (;;) {
            // Redrawn for each team, because the caption changes from visiting to home once pick_
            // has gone up.
            SwitchTo(false);
            if (!ServeFilePane()) return false;
            if (pick_ > 2) return true;
        }
    }

private:
    // The folder box takes the last 21 columns and the file box ends in the column just before it,
    // so the two must be changed together.
    CellRect FolderBox() const { return {t_, r_ - 20, b_, r_}; }
    CellRect FileBox() const { return {t_, l_, b_, r_ - 21}; }

    PickerLayout FolderLayout() const {
        // The rows between the top and bottom frame: 23 - 2 - 1 = 20.
        return {.rowsPerColumn = b_ - t_ - 1,
                .columns = 1,
                .itemWidth = 17,
                .box = FolderBox(),
                .normalAttr = ColorSet.NormalAttr,
                .selectAttr = ColorSet.InputAttr};
    }
    PickerLayout FileLayout() const {
        return {.rowsPerColumn = b_ - t_ - 1,
                .columns = 4,
                .itemWidth = 12,
                .box = FileBox(),
                .normalAttr = ColorSet.NormalAttr,
                .selectAttr = ColorSet.InputAttr};
    }

    void ListTeamFiles() {
        files_.Clear();
        fileCount_ = 0;
        ListFiles(ScreenLayout.PickerFolder + "*.DAT", files_, kListCapacity, fileCount_);
        // Keeps the count within the list's capacity even if more files were found.
        if (fileCount_ > kListCapacity) fileCount_ = kListCapacity;
    }

    void DrawFolderPane(bool active) {
        DrawBox(FolderBox(), ColorSet.NormalAttr,
                {.title = "Dbl-click folder", .frame = active ? BoxFrame::Double : BoxFrame::Single});
        PickerChoice draw{.mode = PickerDrawOnly};
        ListPicker(folders_, folderCount_, FolderLayout(), draw);
    }

    void DrawFilePane(bool active) {
        const std::string& caption = pick_ <= 1 ? kVisitingCaption : kHomeCaption;
        DrawBox(FileBox(), ColorSet.NormalAttr,
                {.title = "[V]iew [E]dit [A]ux  PgUp/PgDn",
                 .caption = caption,
                 .frame = active ? BoxFrame::Double : BoxFrame::Single});
        HighlightCaptionWord(pick_ <= 1 ? "VISITING" : "HOME");
        PickerChoice draw{.mode = PickerDrawOnly};
        ListPicker(files_, fileCount_, FileLayout(), draw);
    }

    // The 13 cells from the caption's team word stand out.
    void HighlightCaptionWord(const std::string& word) {
        const CellRect box = FileBox();
        for (int32_t col = box.left; col + static_cast<int32_t>(word.size()) - 1 <= box.right; ++col) {
            std::string there;
            for (size_t i = 0; i < word.size(); ++i) there += Chr(ScreenChar(b_, col + static_cast<int32_t>(i)));
            if (there != word) continue;
            std::string cells;
            // The same characters are printed again in another colour, stopping short of the right
            // frame.
            for (int32_t i = 0; i < 13 && col + i < box.right; ++i) cells += Chr(ScreenChar(b_, col + i));
            PrintAt(b_, col, cells, kCaptionHighlight);
            return;
        }
    }

    void SwitchTo(bool folderPane) {
        folderActive_ = folderPane;
        DrawFilePane(!folderPane);
        DrawFolderPane(folderPane);
        DrawPaneSwitchMarker(r_ - 21, ScreenLayout.CenterRow - 1, folderPane, ColorSet.NormalAttr);
    }

    // The folder pane until it is left without a choice.
    void ServeFolderPane() {
        SwitchTo(true);
        for (;;) {
            PickerChoice choice;
            ListPicker(folders_, folderCount_, FolderLayout(), choice);
            if (choice.index <= 0) return;
            // A line that does not lead to a new folder leaves both lists as they are, and the
            // user stays in this pane.
            if (!ChooseFolderLine(folders_[choice.index], folders_, folderCount_)) continue;
            ListTeamFiles();
            SwitchTo(true);
        }
    }

    // The file pane until a team is picked (true; pick_ has gone up) or the
    // user leaves for the main menu (false).
    bool ServeFilePane() {
        for (;;) {
            PickerChoice choice;
            ListPicker(files_, fileCount_, FileLayout(), choice);
            const int32_t key = choice.mode;
            if (key == KeyEnter && choice.index > 0) {
                Picked(RTrim(files_[choice.index]));
                return true;
            }
            if (key == 'V' || key == 'E' || key == 'A' || key == 'N') {
                DoFileCommand(files_, choice.index, key);
                if (key == 'N') ListTeamFiles();
                SwitchTo(false);
                continue;
            }
            if (key == KeyDel) continue;
            // A mouse click can arrive as Esc. Unless it hit the dot it means a move to the folder
            // pane, while Esc from the keyboard leaves the picker.
            const bool clickedAway = key == KeyEsc && choice.mouseUsed && choice.clickedChar != GlyphDot;
            if (key == KeyF4 || clickedAway) {
                ServeFolderPane();
                SwitchTo(false);
                continue;
            }
            plat::ChangeDirectory(StartupTables.HomeDirectory);
            return false;
        }
    }

    void Picked(const std::string& name) {
        // Takes the current team and moves on in one step: the first call stores team 1, the
        // second team 2, and pick_ is then 3, which ends Run.
        const int32_t team = pick_++;
        TeamInfo.TeamFile[team] = name;
        // Kept for each team, since the folder may be changed between the two choices.
        TeamInfo.TeamFolder[team] = ScreenLayout.PickerFolder;
        const int32_t row = b_ + 2;
        if (team == 1) {
            // Blanks the space first, so a longer name from before leaves no tail.
            PrintAt(row, l_ + 12, Spaces(28), ColorSet.HotKeyAttr);
            PrintAt(row, l_ + 12, "Visiting Team: " + name + " ", ColorSet.HotKeyAttr);
        } else {
            PrintAt(row, l_ + 39, "   Home Team: " + name, ColorSet.HotKeyAttr);
            plat::ChangeDirectory(StartupTables.HomeDirectory);
        }
    }

    ListLines folders_, files_;
    int32_t folderCount_ = 0, fileCount_ = 0;
    int32_t t_ = 0, b_ = 0, l_ = 0, r_ = 0;
    int32_t pick_ = 1;
    bool folderActive_ = false;
};

}  // namespace

bool PickTeams() {
    // A new picker each time, so the choice starts with the visiting team. If the user leaves
    // after that one, false is returned although the visiting team is already stored in TeamInfo.
    TeamPicker picker;
    return picker.Run();
}

}  // namespace bb
