// The one instance of the season-to-date figures, and their per-game reset.
#include "shared/sim_line.h"

namespace bb {

SimLineRecord SimLine;

void ClearSimLine() { SimLine = SimLineRecord{}; }

}  // namespace bb
