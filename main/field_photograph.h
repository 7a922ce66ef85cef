// The field photograph behind the game screen and the menus.
#pragma once

namespace bb {

// Shows the photograph named by PhotoFile and sets up its window.
void ShowFieldPhotograph();

}  // namespace bb
