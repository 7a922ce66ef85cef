// A fuzzed play-by-play catalogue: loaded, then every narration code the game
// uses looked up and filled in with two players' names, as a narrated game does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "screen/play_catalogue.h"
#include "screen/play_keys.h"
#include "screen/play_text.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/roster.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    fuzz::WriteFile("baseball.msg", std::string(reinterpret_cast<const char*>(data), size));
    bb::LPP();
    bb::GameState.PlayDelay = 1;
    bb::Roster.PlayerName(1, 1) = "Beliford, Levin";
    bb::Roster.PlayerName(2, 2) = "Dalquist, Saley";
    for (bb::PlayKey key : bb::kAllPlayKeys) {
        bb::PlayByPlay = {};
        bb::LookupPlayText(key.substr(0, 2), key.substr(2, 1), key.substr(3, 1), key.substr(4, 2), 1, 1, 2, 2);
    }
    return 0;
}
