// A fuzzed team file loaded as the visitor and again as the home team (the
// keyword lines act on the home team only in places).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/team_file.h"
#include "fuzz/fuzz_support.h"
#include "shared/roster.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    fuzz::WriteFile("FUZZ.DAT", std::string(reinterpret_cast<const char*>(data), size));
    for (int32_t team = 1; team <= 2; ++team) {
        bb::TeamInfo.TeamFile[team] = "FUZZ.DAT";
        bb::LoadTeam(team);
    }
    return 0;
}
