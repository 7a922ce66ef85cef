/*
 * Keeps a folder picker's list, ScreenLayout.PickerFolder and the process's current directory in
 * step. ChooseFolderLine turns a list line back into a path, enters it and has ShowFolderList
 * rebuild the lines. PickerFolder ends in a separator whenever it is set here, so names can be
 * appended to it directly.
 */
#include "main/folder_list.h"

#include <string_view>
#include <vector>

#include "platform/files.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// The three characters in front of a sub-folder's name.
const std::string kSubFolderPrefix = Chr(192) + Chr(196) + " ";

bool EndsInSeparator(std::string_view path) { return !path.empty() && (path.back() == '\\' || path.back() == '/'); }

// Folder names are kept in their real case: on this system a name upper-cased
// names another folder, or none.
std::string WithSeparator(const std::string& folder) { return EndsInSeparator(folder) ? folder : folder + "/"; }

bool IsRoot(const std::string& folder) { return plat::ResolvePath(folder) == "/"; }

// PickerFolder is taken from the directory actually reached, so a target such as "/a/b/.." is
// stored as "/a/". On failure it keeps its old value.
bool EnterFolder(const std::string& path) {
    if (!plat::ChangeDirectory(path)) return false;
    ScreenLayout.PickerFolder = WithSeparator(plat::CurrentDirectory());
    return true;
}

}  // namespace

void InitPickerFolder() {
    const std::string& dataPath = ConfigSettings.DataPath;
    ScreenLayout.PickerFolder = WithSeparator(IsSet(dataPath) ? dataPath : plat::CurrentDirectory());
}

void ShowFolderList(ListLines& lines, int32_t& count) {
    const std::string& folder = ScreenLayout.PickerFolder;
    for (int32_t i = 1; i <= 20 && i <= lines.Size(); ++i) lines[i].clear();
    count = 0;
    // Returns false, without writing, once the list is full; that result is what ends the
    // sub-folder loop below.
    const auto add = [&](const std::string& line) {
        if (count >= lines.Size()) return false;
        lines[++count] = line;
        return true;
    };
    if (!IsRoot(folder)) add("..");
    add(folder);
    const std::vector<std::string> subFolders = plat::ListFolders(folder);
    for (const std::string& name : subFolders) {
        // A list of 500 lines below the root has ".." and the folder itself first, which leaves
        // 498 for sub-folders.
        if (add(kSubFolderPrefix + name)) continue;
        MessageBox("This folder holds more sub-folders than the list can show; the first " + Trim(Str(count)) +
                   " lines are listed.");
        break;
    }
}

bool ChooseFolderLine(const std::string& line, ListLines& lines, int32_t& count) {
    // A copy is needed because line may refer to an element of lines, which ShowFolderList
    // overwrites.
    std::string name = RTrim(line);
    if (!IsSet(name)) return false;
    const std::string folder = ScreenLayout.PickerFolder;
    std::string target;
    if (name.rfind(kSubFolderPrefix, 0) == 0)
        target = folder + name.substr(kSubFolderPrefix.size());
    else if (name == "..")
        target = folder + "..";
    else
        target = name;
    if (!EnterFolder(target)) return false;
    ShowFolderList(lines, count);
    return true;
}

void DrawPaneSwitchMarker(int32_t col, int32_t topRow, bool folderActive, int32_t attr) {
    const ConfigSettingsRecord& c = ConfigSettings;
    PrintAt(topRow, col, Chr(folderActive ? 193 : 208), attr);
    PrintAt(topRow + 1, col, c.GlyphUp, attr);
    PrintAt(topRow + 2, col, c.GlyphDown, attr);
    PrintAt(topRow + 3, col, Chr(folderActive ? 194 : 210), attr);
}

}  // namespace bb
