// The list window of the schedule, series and statistics files: each kind
// with its title, key line, help text and the action of its keys; with
// ModeLetter "1" a plain picker of statistics files.
#pragma once

#include <cstdint>
#include <string_view>

#include "screen/list_picker.h"
#include "screen/numbered_list.h"

namespace bb {

// The window of the file modes ("S", "E", "A"), relative to the layout
// origin; the picker mode uses rows 3 to 21, columns 57 to 79.
CellRect FileManagerBox();

// Lists the files of patterns (one mask, or two joined by "|", each with its
// folder) into list, at most limit of them ("Error: Too Many Files. Limit is
// " and the limit when there are more), shows the mode's help and runs the
// list picker. In the file modes a key chosen on an entry goes to the mode's
// action (edit or create a schedule, view, edit or create a series, delete a
// statistics set); after an edit or a view the list is shown again. Returns
// with the key that ended the picker in choice.mode and the chosen entry in
// choice.index (0 for none).
void FileManager(std::string_view patterns, int32_t limit, ListLines& list, PickerChoice& choice);

}  // namespace bb
