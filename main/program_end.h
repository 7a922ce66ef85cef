// The one way out of the program: files closed, the console colour restored,
// the exit code handed back to the system.
#pragma once

namespace bb {

// Raised by ProgramEnd and caught by ProgramMain, so that the program can end
// from wherever it stands (a fatal message, the "Q" of the title screen or of
// the menus) and still unwind and close everything in one place.
struct ProgramEndRequest {
    int exitCode = 0;
};

// Ends the program: 0 after a normal end, 1 after a fatal error.
[[noreturn]] void ProgramEnd(int exitCode = 0);

// What ending involves, run once by ProgramMain: closes all files and
// restores the console colour. Returns the exit code.
int FinishProgram(int exitCode);

}  // namespace bb
