// Heap allocations counted by the benchmark program's own global operator
// new, so that a benchmark can report how many its loop made.
#pragma once

#include <cstdint>

namespace benchalloc {

// Allocations made since the program started.
int64_t Count();

}  // namespace benchalloc
