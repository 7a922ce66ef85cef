// The computer manager's double switch after a pitching change without the
// designated hitter: a bench player replaces one of the fielders who batted
// last and takes the pitcher's batting slot, so that the new pitcher's turn
// at bat comes later.
#pragma once

#include <cstdint>

namespace bb {

// For the fielding team id. done: a double switch was made; then pitcherSlot
// is the batting slot that held the pitcher (it now holds the new fielder)
// and benchSlot the bench slot where the replaced fielder now sits.
void DoubleSwitch(bool& done, int32_t& pitcherSlot, int32_t& benchSlot);

}  // namespace bb
