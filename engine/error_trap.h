// The play procedures' error trap: a checked failure (a bad index, a
// division by zero) raised inside a procedure is caught at its boundary and
// reported; the play stays as far as it got and the game goes on.
#pragma once

#include <cstdint>
#include <string_view>

#include "shared/basic.h"

namespace bb {

// Prints the label followed by the error number at the row and column, waits
// for a key on a terminal (a run without one logs the message on standard
// error instead and goes on).
void ReportTrappedError(std::string_view label, const RunTimeError& error, int32_t row = 10, int32_t col = 30);

}  // namespace bb
