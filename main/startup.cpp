#include "main/startup.h"

namespace bb {

int ProgramMain(int, char**) { return 0; }

}  // namespace bb
