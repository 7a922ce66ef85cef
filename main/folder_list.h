// The folder list of every file choice of the main program: the picker's
// current folder, its sub-folders as a list, a folder line chosen, and the
// marker between a file pane and the folder pane.
#pragma once

#include <cstdint>
#include <string>

#include "screen/numbered_list.h"

namespace bb {

// PickerFolder := DataPath when it is set, else the current directory; a
// separator is appended when missing.
void InitPickerFolder();

// Rebuilds the folder list of PickerFolder in lines (its capacity is what
// the list holds): ".." (unless PickerFolder is the root), PickerFolder
// itself, then one line per sub-folder, sorted. A folder with more
// sub-folders than the list holds says so and shows the first ones.
void ShowFolderList(ListLines& lines, int32_t& count);

// A folder line chosen: the folder (".." the parent, PickerFolder itself
// listed again) becomes the current directory and PickerFolder, and the list
// is rebuilt. False for a blank line or a folder that cannot be entered.
bool ChooseFolderLine(const std::string& line, ListLines& lines, int32_t& count);

// The pane-switch marker on column col, rows topRow..topRow+3: the two arrow
// glyphs between frame junctions that point one way while the folder pane is
// the active one and the other way otherwise.
void DrawPaneSwitchMarker(int32_t col, int32_t topRow, bool folderActive, int32_t attr);

}  // namespace bb
