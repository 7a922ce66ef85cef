// The one instance of the engine tallies.
#include "shared/engine_diagnostics.h"

namespace bb {

EngineDiagnosticsRecord EngineDiagnostics;
ProgramTalliesRecord ProgramTallies;

void ResetEngineTallies() { EngineDiagnostics = EngineDiagnosticsRecord{}; }

}  // namespace bb
