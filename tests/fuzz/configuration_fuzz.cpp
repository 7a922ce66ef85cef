// A fuzzed BASEBALL.CFG: the keys, the league-average lines and the values
// that fall back to their defaults.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/league_averages.h"
#include "fuzz/fuzz_support.h"
#include "main/configuration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    fuzz::WriteFile("BASEBALL.CFG", std::string(reinterpret_cast<const char*>(data), size));
    bb::ReadConfiguration();
    // The lines' records as a team of a shipped league finds them.
    for (const char* key : {"2025A", "2025N", "DEF A", "1901A"})
        bb::SetTeamLeagueAverages(1, bb::FindLeagueAverages(key));
    return 0;
}
