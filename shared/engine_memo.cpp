// The one instance of the engine's kept figures.
#include "shared/engine_memo.h"

namespace bb {

EngineMemoRecord EngineMemo;

}  // namespace bb
