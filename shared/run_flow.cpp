// The one instance of the main program's run-flow values.
#include "shared/run_flow.h"

namespace bb {

RunFlowRecord RunFlow;

}  // namespace bb
