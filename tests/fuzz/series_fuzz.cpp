// A fuzzed series file: its games counted, and every entry read as a series
// run reads it, its option string applied.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "main/continuation.h"
#include "records/series_file.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    fuzz::WriteFile("FUZZ.SER", std::string(reinterpret_cast<const char*>(data), size));
    bb::RunOptions.SeriesFile = "FUZZ.SER";
    bb::ScheduleRun.SeriesRunning = true;
    bb::ScheduleRun.GamesInRun = bb::CountSeriesGames();
    if (!bb::OpenSeriesFile()) return 0;
    while (bb::ReadNextSeriesEntry()) {}
    return 0;
}
