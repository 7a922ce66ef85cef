/*
 * Shows a caught failure on the screen as its label and number, and holds the game for a key only
 * when the output is interactive.
 */
#include "engine/error_trap.h"

#include <cstdio>
#include <string>

#include "platform/console.h"
#include "screen/console_output.h"
#include "screen/input.h"
#include "shared/screen_layout.h"

namespace bb {

void ReportTrappedError(std::string_view label, const RunTimeError& error, int32_t row, int32_t col) {
    const std::string text = std::string(label) + Str(static_cast<int32_t>(error.number));
    PrintAt(row, col, text, ColorSet.NormalAttr);
    plat::Con().SetCursor(row + 1, col);
    // Waiting for a key without a terminal could stall an unattended run.
    if (plat::Out().Interactive()) {
        WaitKey();
    } else {
        std::fprintf(stderr, "%s (%s)\n", text.c_str(), error.what());
        std::fflush(stderr);
    }
}

}  // namespace bb
