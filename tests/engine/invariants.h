// What must hold after every event of a game, checked by the engine tests.
#pragma once

#include <cstdint>
#include <string>

#include "shared/table.h"

namespace enginetest {

class InvariantChecker {
public:
    // The situation before an event.
    void Before();
    // Checks the event since Before(); plateAppearance: the batter's turn was
    // settled (he is now a runner, a run, an out or left on base), false when
    // it was taken back. Returns the broken rules, one a line ("" when none).
    std::string After(bool plateAppearance);

    // Outs recorded by each fielding team since the checker was made.
    int32_t OutsBy(int32_t team) const { return outsBy_[team]; }

private:
    int32_t runners_ = 0, runs_ = 0, outsBefore_ = 0, leftOnBase_ = 0, fieldingTeam_ = 0;
    bb::Table<int32_t, 0, 2> outsBy_;
};

}  // namespace enginetest
