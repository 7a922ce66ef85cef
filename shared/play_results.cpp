// The one instance of the play results.
#include "shared/play_results.h"

namespace bb {

PlayResultsRecord PlayResults;

}  // namespace bb
