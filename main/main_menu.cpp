#include "main/main_menu.h"

namespace bb {

// The menus are not there yet: returning ends the program normally.
void MainMenuLoop() {}

}  // namespace bb
