// What a binary search over a table of records is asked and what it answers.
#pragma once

#include <cstdint>

namespace bb {

// Bytes start..start + length - 1 (1-based) of each record: the key.
struct KeyColumns {
    int32_t start = 1, length = 0;
};

// Elements low..high of a table; empty when low > high.
struct RecordRange {
    int32_t low = 1, high = 0;
};

struct RecordSearch {
    int32_t found = 0;     // the element holding the key, 0 when none
    int32_t insertAt = 0;  // where the key would have to go to keep the order
};

}  // namespace bb
