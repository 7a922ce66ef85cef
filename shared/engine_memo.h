// Figures the engine works out on every plate appearance from lines that do
// not change within a game (the pitcher's endurance, the season's
// intentional-walk share), kept with the very inputs they came from: a
// lookup with any input changed is a miss and works the figure out again,
// so nothing needs to be told when a line-up, a pitcher or a setting changes.
#pragma once

#include <array>
#include <cstdint>

#include "shared/table.h"

namespace bb {

struct EnduranceInputs {
    int32_t Games = 0, Starts = 0, Innings = 0, Hits = 0, Walks = 0, Strikeouts = 0;
    bool Started = false, DeadballAdj = false;
    float StaffGamesPerStart = 0;
    bool operator==(const EnduranceInputs&) const = default;
};

struct EnduranceMemo {
    bool Known = false;
    EnduranceInputs Inputs;
    int32_t Endurance = 0;
};

struct EraShareMemo {
    bool Known = false;
    bool DHInUse = false;
    uint8_t YearLength = 0;
    std::array<char, 8> Year{};  // a longer year text is not kept
    float Share = 0;
};

struct EngineMemoRecord {
    Table<EnduranceMemo, 1, 2> Endurance;  // by team
    Table<EraShareMemo, 1, 2> EraShare;    // by team at bat
};

extern EngineMemoRecord EngineMemo;

}  // namespace bb
