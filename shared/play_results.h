// What the play engine keeps between the procedures of one play and for the
// plays after it: the pitcher charged with each runner, and the kind of hit
// the outcome engine chose.
#pragma once

#include <cstdint>

#include "shared/table.h"

namespace bb {

struct PlayResultsRecord {
    // Per batting slot of the team at bat: the pitcher charged with the runner
    // from that slot, set when he reached base. Negative when he reached on an
    // error or a misplay: his run is then unearned. Emptied every half-inning.
    Table<int32_t, 0, 9> ResponsiblePitcher;
    // 0 none, 1 single, 2 double, 3 triple, 4 home run (read by the throws on runners).
    int32_t HitType = 0;
    // The home run the outcome engine chose stays in the park.
    bool InsideParkHomeRun = false;
};
extern PlayResultsRecord PlayResults;

}  // namespace bb
