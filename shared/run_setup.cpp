// The one instance of the values that carry a run from game to game.
#include "shared/run_setup.h"

namespace bb {

RunSetupRecord RunSetup;

}  // namespace bb
