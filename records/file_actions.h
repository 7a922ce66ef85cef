// The actions the file lists offer on a chosen entry: view, edit or create a
// file, or run the auxiliary program on it, and delete a statistics file set.
// The list holds file names relative to PickerFolder, blank-padded; its
// navigation entries (".." and folders) take no action.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "screen/numbered_list.h"

namespace bb {

// The typed name of a new file with ext in place of its own extension. Only
// the last component loses its extension, so a folder name with a "." (such
// as "..\LEAGUE\") stays whole. "" when no name was given or the field was
// left with Esc.
std::string NewFileName(const std::string& answer, std::string_view ext);

// Runs the command letter of key (a character code; 0 or less is none) on
// entry index of list: "V" views it, "E" edits it, "A" runs the auxiliary
// program (AUX=) on it, "N" asks for the name of a new series file (series
// mode) or team file and starts the editor (EDITOR=) on it. Programs get the
// file name as one argument and are not waited for. Other keys do nothing.
void DoFileCommand(const ListLines& list, int32_t index, int32_t key);

// On the Delete key: shows the files of the statistics set named by entry
// index (its name up to the first "." with each of the extensions ".STS",
// ".STB", ".STF", ".STP", ".STH", ".RES", ".ROT", ".STD") that exist in
// PickerFolder, asks " Are you sure? " (default "N") and on "Y" deletes them.
void DeleteStatFiles(const ListLines& list, int32_t index, int32_t key);

}  // namespace bb
