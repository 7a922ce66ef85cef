// The field photograph behind the game screen and the menus, and the choice
// of another ballpark from the stadium list.
#pragma once

#include <string>
#include <string_view>

namespace bb {

// The list of ballpark photographs the user keeps beside the program.
inline constexpr std::string_view StadiumListFile = "STADIUM.TXT";

// Shows the photograph named by PhotoFile and sets up its window.
void ShowFieldPhotograph();

// The ballpark choice the in-game options asked for ("Change Background").
void ChangeBallpark();

// The stadium list offered for a photograph; the chosen name, or empty when
// none was chosen. Called only when the stadium list file exists.
std::string StadiumPicker();

}  // namespace bb
