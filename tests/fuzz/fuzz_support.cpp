/*
 * Gives each fuzz input the same starting point: an empty scratch folder, a quiet console and
 * global records reset to known values. A target calls StartInput first, then puts its input into
 * the folder with WriteFile and runs the code that reads it there; SplitFiles cuts one input into
 * several files. The folder and the shipped configuration are made once per process, on first use,
 * and StartInput copies that configuration back for every input. Without this reset one input
 * could change the result of the next, and a crash would not repeat from its input alone.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/play_log.h"
#include "main/configuration.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "records/stat_files.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/highlights.h"
#include "shared/league_averages.h"
#include "shared/lineup_snapshot.h"
#include "shared/play_by_play.h"
#include "shared/play_results.h"
#include "shared/roster.h"
#include "shared/rotation.h"
#include "shared/run_flow.h"
#include "shared/run_options.h"
#include "shared/run_setup.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "shared/sim_line.h"
#include "shared/standings.h"

namespace fuzz {

namespace {

// Every wait is answered with Esc, as in a run without a terminal, but the
// boxes stay on the console instead of going to standard error.
class QuietConsole : public plat::HeadlessBackend {
public:
    QuietConsole() : plat::HeadlessBackend(true) {}
    bool NonInteractiveRun() const override { return false; }
};

// Makes the folder, enters it so that relative file names land there too, and returns its path
// with a closing slash, ready for a file name to be appended.
std::string MakeFolder() {
    // In memory where there is a tmpfs: thousands of small files a second, and
    // no stall when other programs flush the disk.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    const std::string tmpl = (base / "bbfuzz-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so it needs a writable buffer ending
    // in a null character.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) std::abort();
    const std::string path = buf.data();
    std::filesystem::current_path(path);
    // The folder goes when the process ends normally; a crash leaves it for a look.
    static const std::string removeAtExit = path;
    // atexit takes a plain function, so the lambda can capture nothing and reaches the path
    // through the static. That string is built before the handler is registered and therefore
    // outlives it.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(removeAtExit, ec);
    });
    return path + "/";
}

// The configuration as the shipped BASEBALL.CFG sets it, read once.
struct ShippedConfiguration {
    bb::ConfigSettingsRecord settings;
    bb::ScreenLayoutRecord layout;
    bb::ColorSetRecord colours;
    bb::LeagueAverageLinesRecord leagues;
};

// Reads the file through the global records and keeps copies of the four it needs. The static runs
// this on the first call alone; that call overwrites the globals, so StartInput makes it before
// its own resets.
const ShippedConfiguration& Shipped() {
    static const ShippedConfiguration shipped = [] {
        plat::SetBackend(std::make_unique<QuietConsole>());
        bb::FillBuiltInTables();
        bb::ReadConfigurationFile(ShippedDataFolder() + "BASEBALL.CFG");
        return ShippedConfiguration{bb::ConfigSettings, bb::ScreenLayout, bb::ColorSet, bb::LeagueAverageLines};
    }();
    return shipped;
}

}  // namespace

// Always returns exactly the number of parts asked for, so callers may index without checking.
// With three parts, an input holding "a", a separator and "b" gives "a", "b" and an empty string.
std::vector<std::string> SplitFiles(const uint8_t* data, size_t size, size_t parts) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> files;
    size_t from = 0;
    // Stops one short of the count: the last part takes all that remains, further separators
    // included.
    while (files.size() + 1 < parts) {
        const size_t at = text.find(kFileSeparator, from);
        if (at == std::string_view::npos) break;
        files.emplace_back(text.substr(from, at - from));
        from = at + kFileSeparator.size();
    }
    files.emplace_back(text.substr(from));
    files.resize(parts);
    return files;
}

const std::string& Folder() {
    static const std::string folder = MakeFolder();
    return folder;
}

void WriteFile(const std::string& name, std::string_view bytes) {
    std::ofstream f(Folder() + name, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // An input file that cannot be opened ends the run at once instead of letting the target work
    // on without it.
    if (!f) std::abort();
}

std::string ShippedDataFolder() { return std::string(BASEBALL_SOURCE_DIR) + "/data/"; }

// Must come before any WriteFile for the input, because it empties the folder.
void StartInput() {
    const ShippedConfiguration& shipped = Shipped();
    std::error_code ec;
    // Removes the contents but keeps the folder itself, whose path Folder holds for the whole
    // process.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    std::filesystem::current_path(Folder(), ec);

    plat::SetBackend(std::make_unique<QuietConsole>());
    plat::UseVirtualClock(true);
    plat::Con().SetSize(25, 80);
    while (bb::ScreenStackDepth() > 0) bb::PopScreen();
    bb::rng::ClearScript();
    bb::FillBuiltInTables();

    // The shipped record goes in whole first; the paths set after it turn reading and writing to
    // the scratch folder, and would be lost in the other order.
    bb::ConfigSettings = shipped.settings;
    bb::ConfigSettings.DataPath = Folder();
    bb::ConfigSettings.WritePath = Folder();
    bb::ConfigSettings.SoundOn = false;
    bb::ScreenLayout = shipped.layout;
    // Must agree with the size given to the console above.
    bb::ScreenLayout.ConsoleRows = 25;
    bb::ScreenLayout.ConsoleCols = 80;
    bb::ScreenLayout.OriginRow = bb::ScreenLayout.OriginCol = 0;
    bb::ScreenLayout.GraphicsWindow = false;
    bb::ScreenLayout.GameScreenOn = false;
    bb::ColorSet = shipped.colours;
    bb::LeagueAverageLines = shipped.leagues;

    // Every global record that the code under test changes needs its reset in this list, or its
    // values leak into the next input.
    bb::RunOptions = {};
    bb::RunSetup = {};
    bb::RunFlow = {};
    bb::ScheduleRun = {};
    bb::GameState = {};
    bb::TeamState = {};
    bb::GameLoop = {};
    bb::StrategyFlags = {};
    bb::PlayState = {};
    bb::PitchersOfRecord = {};
    bb::LeagueAverages = {};
    bb::TeamInfo = {};
    bb::Highlights = {};
    bb::ClearRosterArrays();
    bb::ClearGameArrays();
    bb::ClearParkValues();
    bb::ClearRotationTable();
    bb::ClearStandings();
    bb::ClearStatTables();
    bb::ResetEngineTallies();
    bb::StartingLineup.Clear();
    bb::LineupSnapshot.Clear();
    bb::LineupNumbers.Clear();
    bb::SimLine = {};
    bb::MessageTable.Clear();
    bb::PlayByPlay = {};
}

}  // namespace fuzz
