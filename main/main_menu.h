// The main menu loop, where the program rests between runs.
#pragma once

namespace bb {

void MainMenuLoop();

}  // namespace bb
