/*
 * Lets the user pick files from lists and then view, delete or report on them. FileViewer gathers
 * names from two folders into one sorted list and remembers the folder of each, so that viewing
 * and deleting act on the right file. StatisticsReportsEntry switches between a file pane and a
 * folder pane that share ScreenLayout.PickerFolder. It then lends the chosen folder and file to
 * the report through ConfigSettings and RunOptions, and takes both back afterwards.
 */
#include "main/file_viewer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "main/folder_list.h"
#include "platform/console.h"
#include "platform/files.h"
#include "records/file_actions.h"
#include "records/stat_report.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/files_programs.h"
#include "screen/input.h"
#include "screen/list_picker.h"
#include "screen/screen_stack.h"
#include "screen/text_viewer.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// The limit for the files of all six patterns together, not for each pattern.
constexpr int32_t kViewerCapacity = 1500;
// Used for both the folder list and the file list of StatisticsReportsEntry.
constexpr int32_t kReportListCapacity = 500;

// Files the viewer never deletes.
constexpr std::array<std::string_view, 5> kKeptFiles = {"BASEBALL.DOC", "BASEBALL.RTF", "STADIUM.TXT", "READ_ME.TXT",
                                                        "WHATSNEW.TXT"};

// The length is tested first because the subtraction is unsigned and would wrap for a string
// shorter than tail. Letter case counts, so ViewListedFile passes an upper-cased name.
bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A listed file and the folder it was found in ("" is the current folder).
struct ListedFile {
    std::string name, folder;
};

// The viewer's files: the write folder's reports, logs, text files and names
// without an extension, then the current folder's documents, sorted. Past
// the capacity only the first names are kept.
std::vector<ListedFile> ViewerFiles() {
    std::vector<ListedFile> files;
    const std::string& write = ConfigSettings.WritePath;
    // The order decides which names survive when the capacity is reached: the write folder's
    // reports come first, the current folder's documents last. The folder is put directly before
    // the pattern, so a WritePath that is set must end in a separator.
    const std::array<std::pair<std::string, std::string>, 6> patterns = {
        {{write, "*.PRN"}, {write, "*.LOG"}, {write, "*.TXT"}, {write, "*. "}, {"", "*.RTF"}, {"", "*.DOC"}}};
    for (const auto& [folder, pattern] : patterns) {
        ListLines found;
        int32_t count = 0;
        // What the earlier patterns left over: after 1400 files the next pattern may add 100, and
        // at 1500 the loop stops.
        const int32_t room = kViewerCapacity - static_cast<int32_t>(files.size());
        if (room <= 0) break;
        ListFiles(folder + pattern, found, room, count);
        // The smaller of the two bounds the loop, so a count larger than room does not read past
        // the names asked for.
        for (int32_t i = 1; i <= std::min(count, room); ++i) files.push_back({found[i], folder});
    }
    // A stable sort keeps equal names in pattern order, so a name found in both folders shows the
    // write folder's file first. The comparison is by character code, which puts "Z" before "a".
    std::stable_sort(files.begin(), files.end(),
                     [](const ListedFile& a, const ListedFile& b) { return a.name < b.name; });
    return files;
}

bool IsKeptFile(const std::string& name) {
    // The whole name is compared in upper case and without its folder, so "read_me.txt" is kept
    // wherever it was listed.
    const std::string upper = UCase(RTrim(name));
    return std::find(kKeptFiles.begin(), kKeptFiles.end(), upper) != kKeptFiles.end();
}

// " Are you sure? ", then the file is deleted in the folder it was listed from.
void AskAndDelete(const ListedFile& file) {
    const ScreenLayoutRecord& L = ScreenLayout;
    const ColorSetRecord& colors = ColorSet;
    DrawBox({L.OriginRow + 19, L.OriginCol + 32, L.OriginRow + 21, L.OriginCol + 50}, colors.NormalAttr);
    PrintAt(L.OriginRow + 20, L.OriginCol + 33, " Are you sure? ", colors.NormalAttr);
    plat::Con().SetCursor(L.OriginRow + 20, L.OriginCol + 48);
    // "N" is handed to the prompt as its preset answer; anything but "Y" leaves the file alone.
    if (YesNoPrompt(colors.InputFg, colors.InputBg, colors.NormalFg, colors.NormalBg, "N") != "Y") return;
    // A name that fails this test is not deleted, and no message is shown. It stands before the
    // folder and the name are joined into the path to delete.
    if (!plat::IsPlainFileName(file.name)) return;
    if (!plat::DeleteFile(file.folder + file.name)) MessageBox("Unable to delete " + file.name);
}

void ViewListedFile(const ListedFile& file) {
    // Saves the screen with the list on it; the PopScreen at the end brings it back after either
    // way of viewing.
    PushScreen();
    const std::string upper = UCase(file.name);
    if (EndsWith(upper, ".DOC") || EndsWith(upper, ".RTF"))
        RunProgram(ConfigSettings.WordPadPath, plat::ResolvePath(file.folder + file.name), 1);
    else
        ViewTextFile(file.folder + file.name);
    PopScreen();
}

// A folder as the report form shows it: beneath the home directory it is
// named from there, so that it fits the form's field.
std::string ReportFolder(const std::string& pickerFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path home = fs::weakly_canonical(StartupTables.HomeDirectory, ec);
    const fs::path folder = fs::weakly_canonical(plat::ResolvePath(pickerFolder), ec);
    if (ec) return pickerFolder;
    // With the home directory /games/bb, the folder /games/bb/stats/old becomes "stats/old/" and
    // the home directory itself becomes "". A folder beside it gives a path that starts with "..",
    // and then the picker's own text is returned instead.
    const fs::path rel = folder.lexically_relative(home);
    const std::string r = rel.generic_string();
    if (r.empty() || r == ".") return "";
    if (r.rfind("..", 0) == 0) return pickerFolder;
    return r + "/";
}

}  // namespace

void FileViewer() {
    const ScreenLayoutRecord& L = ScreenLayout;
    const ColorSetRecord& colors = ColorSet;
    const CellRect box{2, 4, L.ConsoleRows - 3, L.ConsoleCols - 5};
    // Each pass reads the file names anew; the inner loop works on one reading until Del ends it.
    for (;;) {
        plat::Con().CopyPage(2, 1);
        PrintAt(L.CenterRow, L.CenterCol - 10, " Loading file names... ", colors.NormalAttr);
        const std::vector<ListedFile> files = ViewerFiles();
        ListLines lines(static_cast<int32_t>(files.size()));
        // ListLines counts from 1 and the vector from 0, hence the + 1 here and the - 1 where the
        // choice is looked up. Both must keep the same order.
        for (size_t i = 0; i < files.size(); ++i) lines[static_cast<int32_t>(i) + 1] = files[i].name;

        bool fresh = true;
        while (fresh) {
            DrawBox(box, colors.NormalAttr,
                    {.title = "View Misc. Files", .caption = "ENTER:View  Del:Delete  ESC:Menu"});
            PickerChoice choice;
            // Each column takes 22 cells, a name of 20 and a gap of 2. The box runs from column 4
            // to ConsoleCols - 5, so 80 columns leave 70 cells and 3 columns of names, and 132
            // leave 122 cells and 5.
            ListPicker(lines, lines.Size(),
                       {.rowsPerColumn = box.Rows() - 2,
                        .columns = IntDiv(box.right - box.left - 1, 22),
                        .itemWidth = 20,
                        .box = box,
                        .normalAttr = colors.NormalAttr,
                        .selectAttr = colors.InputAttr},
                       choice);
            // The picker hands back the key that ended it in mode.
            const int32_t key = choice.mode;
            if (key == KeyEsc || key == KeyF3) {
                plat::Con().CopyPage(2, 1);
                return;
            }
            // Without a valid entry there is nothing to act on, which also covers an empty list;
            // the box is drawn again.
            if (choice.index <= 0 || choice.index > lines.Size()) continue;
            const ListedFile& file = files[static_cast<size_t>(choice.index - 1)];
            if (key == KeyDel) {
                if (!IsKeptFile(file.name)) AskAndDelete(file);
                // The names are read again after Del even if the file was a kept one or the answer
                // was no.
                fresh = false;
            } else if (key == KeyEnter || key == 'V' || key == 'E' || key == 'A') {
                // The list is still valid after viewing, so fresh stays true and only the box is
                // redrawn.
                ViewListedFile(file);
            }
        }
    }
}

void StatisticsReportsEntry() {
    const ScreenLayoutRecord& L = ScreenLayout;
    const ColorSetRecord& colors = ColorSet;
    const int32_t r0 = L.OriginRow, c0 = L.OriginCol;
    plat::Con().CopyPage(2, 1);
    const std::string& write = ConfigSettings.WritePath;
    ScreenLayout.PickerFolder = IsSet(write) ? write : StartupTables.HomeDirectory;
    // drawFiles appends "*.STS" directly to PickerFolder, and ChooseFolderLine appends sub-folder
    // names the same way, so the separator has to be there.
    if (!EndsWith(ScreenLayout.PickerFolder, "\\") && !EndsWith(ScreenLayout.PickerFolder, "/"))
        ScreenLayout.PickerFolder += "/";

    const CellRect folderBox{r0 + 2, c0 + 48, r0 + 10, c0 + 78};
    const CellRect fileBox{r0 + 2, c0 + 2, r0 + 10, c0 + 46};
    const PickerLayout folderLayout{.rowsPerColumn = folderBox.Rows() - 2,
                                    .columns = 1,
                                    .itemWidth = folderBox.Cols() - 4,
                                    .box = folderBox,
                                    .normalAttr = colors.NormalAttr,
                                    .selectAttr = colors.InputAttr};
    const PickerLayout fileLayout{.rowsPerColumn = fileBox.Rows() - 2,
                                  .columns = 3,
                                  .itemWidth = 12,
                                  .box = fileBox,
                                  .normalAttr = colors.NormalAttr,
                                  .selectAttr = colors.InputAttr};
    ListLines folders(kReportListCapacity), files(kReportListCapacity);
    int32_t folderCount = 0, fileCount = 0;

    const auto drawFolders = [&](bool active) {
        DrawBox(folderBox, colors.NormalAttr,
                {.title = "Dbl-click folder", .caption = "F4", .frame = active ? BoxFrame::Double : BoxFrame::Single});
        // Only paints the list. The pane that takes the keys gets a ListPicker call of its own
        // with the same layout.
        PickerChoice draw{.mode = PickerDrawOnly};
        ListPicker(folders, folderCount, folderLayout, draw);
        DrawPaneSwitchMarker(c0 + 78, r0 + 5, active, colors.NormalAttr);
    };
    // Reads the folder again at every drawing, which is how the pane follows a change of
    // PickerFolder or a deletion.
    const auto drawFiles = [&](bool active) {
        DrawBox(fileBox, colors.NormalAttr,
                {.title = "Statistics Files",
                 .caption = "DEL:Delete  ESC:Menu",
                 .frame = active ? BoxFrame::Double : BoxFrame::Single});
        files.Clear();
        fileCount = 0;
        ListFiles(ScreenLayout.PickerFolder + "*.STS", files, kReportListCapacity, fileCount);
        // Keeps the count within the list's capacity for the picker calls that use it.
        fileCount = std::min(fileCount, kReportListCapacity);
        PickerChoice draw{.mode = PickerDrawOnly};
        ListPicker(files, fileCount, fileLayout, draw);
    };

    // Must come before the first drawFolders, which shows these lines without building them.
    ShowFolderList(folders, folderCount);
    std::string chosen;
    bool done = false;
    while (!done) {
        drawFiles(true);
        drawFolders(false);
        PickerChoice choice;
        ListPicker(files, fileCount, fileLayout, choice);
        const int32_t key = choice.mode;
        if (key == KeyDel) {
            // The next pass of the loop redraws the pane from a new reading, so the list needs no
            // repair here.
            DeleteStatFiles(files, choice.index, key);
            continue;
        }
        // A mouse click can come back as Esc. On any character but GlyphDot it leads to the folder
        // pane; on GlyphDot, or when Esc came without the mouse, the loop ends.
        const bool clickedAway = key == KeyEsc && choice.mouseUsed && choice.clickedChar != GlyphDot;
        if (key == KeyF4 || clickedAway) {
            // The folder pane until it is left without a choice.
            for (;;) {
                drawFiles(false);
                drawFolders(true);
                PickerChoice folder;
                ListPicker(folders, folderCount, folderLayout, folder);
                if (folder.index <= 0) break;
                // The result is not needed: if the folder cannot be entered, the list and
                // PickerFolder are unchanged and the pane is simply drawn again.
                ChooseFolderLine(folders[folder.index], folders, folderCount);
            }
            continue;
        }
        // Enter on an entry is the one way to set chosen; other keys that get this far end the
        // loop with it empty.
        if (key == KeyEnter && choice.index > 0) chosen = RTrim(files[choice.index]);
        done = true;
    }
    // ChooseFolderLine moves the process's current directory along with the picker, so it is put
    // back here, before the test for a choice, to cover leaving without one too.
    plat::ChangeDirectory(StartupTables.HomeDirectory);
    if (chosen.empty()) return;

    // The report reads the files of the folder picked, whatever the write
    // folder of the runs is.
    const std::string writePath = ConfigSettings.WritePath;
    // Replaced only while StatReportOptions runs. A return added between here and the restoring
    // line would leave the runs with the wrong write folder.
    ConfigSettings.WritePath = ReportFolder(ScreenLayout.PickerFolder);
    RunOptions.StatFile = chosen;
    plat::Con().CopyPage(2, 1);
    StatReportOptions();
    ConfigSettings.WritePath = writePath;
    RunOptions.StatFile.clear();
}

}  // namespace bb
