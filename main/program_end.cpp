#include "main/program_end.h"

#include "platform/console.h"
#include "shared/screen_layout.h"

namespace bb {

void ProgramEnd(int exitCode) { throw ProgramEndRequest{exitCode}; }

int FinishProgram(int exitCode) {
    // Files are closed by their owners as the program unwinds to here.
    if (!ScreenLayout.GraphicsWindow) plat::Con().SetTextAttr(7);
    if (plat::HasBackend()) plat::Out().Shutdown();
    return exitCode;
}

}  // namespace bb
