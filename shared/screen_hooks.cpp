// The one instance of each table of screen entry points.
#include "shared/screen_hooks.h"

namespace bb {

GameWindowHooks GameWindows;
SetUpScreenHooks SetUpScreens;

}  // namespace bb
