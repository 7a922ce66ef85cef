#pragma once

namespace bb {

// The whole program: start-up, then the title screen and the menus.
int ProgramMain(int argc, char** argv);

}  // namespace bb
