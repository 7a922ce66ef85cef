// The statistics files a report reads, loaded whole before it is written.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/stat_records.h"

namespace bb {

struct StatReportFiles {
    std::vector<GameResultRecord> Results;  // the game results, in the order played
    std::vector<std::string> Highlights;    // the highlights file's lines; empty without one
    BatterStatTable Batting;
    PitcherStatTable Pitching;
    FielderStatTable Fielding;
};

// The element number of a table's last player record: the records from 1 to
// the header's count, ending before the sentinel.
template <class Rec>
int32_t LastPlayer(const StatTable<Rec>& t) {
    const int32_t count = t.RecordCount();
    for (int32_t i = 1; i <= count; ++i) {
        const std::array<char, 30> key = PlayerKeyBytes(t[i]);
        if (std::string_view(key.data(), StatKeyLength) == SentinelKey) return i - 1;
    }
    return count;
}

}  // namespace bb
