// A fuzzed schedule file: counted, its header's list of statistics files
// read, and every game slot of every date line taken as a run takes it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "records/schedule_file.h"
#include "shared/constants.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    fuzz::WriteFile("FUZZ.SCH", std::string(reinterpret_cast<const char*>(data), size));
    bb::RunOptions.ScheduleFile = "FUZZ.SCH";
    bb::ScheduleRunRecord& run = bb::ScheduleRun;
    run.GamesInRun = bb::CountSchedGames("", "", "", "", bb::SchedSlotWidth, bb::SchedVisitorOffset,
                                         bb::SchedHomeOffset, bb::SchedOptionsOffset);
    bb::CountSchedGames("A", "25ABEA", "04/01/25", "06/30/25", bb::SchedSlotWidth, bb::SchedVisitorOffset,
                        bb::SchedHomeOffset, bb::SchedOptionsOffset);
    bb::ReadSchedStatList();
    bb::SchedFileView view;
    if (!bb::OpenSchedFile(bb::SchedFilePath(), view)) return 0;
    run.ScheduleRunning = true;
    run.SchedGamesPerLine = bb::SchedSlotsPerLine(view.LineLength);
    run.FilterLeague = "A";
    std::string line;
    for (int32_t n = 2; bb::ReadSchedLine(view, n, line); ++n) {
        run.SchedLine = line;
        run.SchedDate = line.substr(2, 8);
        bb::IsValidDate(run.SchedDate);
        for (int32_t slot = 1; slot <= run.SchedGamesPerLine; ++slot) {
            run.SchedGameSlot = slot;
            bb::ParseSchedGame();
        }
    }
    // The header list as a run adds itself to it and takes itself off again.
    bb::RunOptions.StatFile = "FUZZRUN";
    bb::UpdateSchedStatList("");
    bb::UpdateSchedStatList("DEL");
    bb::ClearSchedStatList();
    return 0;
}
