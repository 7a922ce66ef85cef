// The one instance of the table of window entry points.
#include "shared/screen_hooks.h"

namespace bb {

GameWindowHooks GameWindows;

}  // namespace bb
