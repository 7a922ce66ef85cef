// Fuzzed option strings: a command line (first file of the input), the
// "/CMD:" file it may name (second file), and the same text as a schedule
// game's or series line's options, where fewer keys are allowed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "main/command_line.h"
#include "records/option_strings.h"
#include "shared/run_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> files = fuzz::SplitFiles(data, size, 2);
    fuzz::StartInput();
    fuzz::WriteFile("FUZZ.CMD", files[1]);

    bb::RunSetup.CommandLineText = files[0];
    bb::ParseCommandLine();

    fuzz::StartInput();
    fuzz::WriteFile("FUZZ.CMD", files[1]);
    bb::RunSetup.CommandLineText = "/CMD:FUZZ.CMD";
    bb::ParseCommandLine();

    int32_t count = 0;
    bb::SplitOptions(files[0], count);
    bb::ParseOptions(count, bb::OptionSource::ScheduleOrSeries);
    return 0;
}
