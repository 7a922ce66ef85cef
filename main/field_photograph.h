// The field photograph behind the game screen and the menus, and the choice
// of another ballpark from the stadium list.
#pragma once

#include <cstdint>
#include <string>

#include "screen/numbered_list.h"
#include "screen/stadium_list.h"

namespace bb {

// The camera values, the photo credit and whether the graphics window is in
// use, for the photograph PhotoFile names.
void LoadPhotoView();

// Shows PhotoFile in the graphics window above the game's text, or (without
// the window, or when the file is missing or cannot be read) sets the
// text-mode camera values.
void ShowFieldPhoto();

// The configured photograph over the whole console (start-up, main menu).
void ShowStartupPhoto();

// The ballpark choice the in-game options asked for ("Change Background").
void ChangeBallpark();

// The stadium list offered for a photograph; the chosen name (upper case),
// or empty when none was chosen.
std::string StadiumPicker(const ListLines& lines, int32_t count);

}  // namespace bb
