// Fuzzed restart data (the position, rotations and standings files, then the
// schedule they point into, in that order in the input): a schedule run
// resumed from them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "records/restart_data.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> files = fuzz::SplitFiles(data, size, 4);
    fuzz::StartInput();
    const char* const names[4] = {"FUZZ.RES", "FUZZ.ROT", "FUZZ.STD", "FUZZ.SCH"};
    for (size_t i = 0; i < 4; ++i)
        if (!files[i].empty()) fuzz::WriteFile(names[i], files[i]);
    bb::RunOptions.StatFile = "FUZZ";
    bb::RunOptions.ScheduleFile = "FUZZ.SCH";
    bb::ScheduleRun.ScheduleRunning = true;
    bb::RestartRecord rec;
    bb::ReadRestartRecord(bb::RestartFilePath(bb::RestartExt), rec);
    bb::LoadRestartData();
    return 0;
}
