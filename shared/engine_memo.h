// Figures the engine works out on every plate appearance from lines that do
// not change within a game (the pitcher's endurance, the season's
// intentional-walk share, the static part of a matchup's bands), kept with
// the very inputs they came from: a lookup with any input changed is a miss
// and works the figure out again, so nothing needs to be told when a
// line-up, a pitcher or a setting changes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "shared/matchup_rates.h"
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

// Everything the static part of a matchup's bands is worked out from: the
// batter's and the pitcher's season lines, the two teams' settings and the
// fielding team's league; none of it changes with the situation. Compared
// byte for byte, the cheapest test on every plate appearance: no member
// leaves padding, and a float equal in value but not in bits is only a miss.
struct MatchupInputs {
    static constexpr size_t kYearLength = 8;  // a longer year text is not kept

    std::array<int32_t, 6> BatterLine{};   // AB, H, 2B, 3B, HR, BB
    std::array<int32_t, 7> PitcherLine{};  // IP, H, 2B, 3B, HR, BB, SO
    int32_t FieldingTeam = 0;
    int32_t StrengthAtBat = 0, StrengthInField = 0;  // of the two leagues
    char Code51 = 0;                                 // the batter's, for his hit-by-pitch propensity
    bool DHInUse = false, PitcherHRData = false;
    uint8_t YearLength = 0;
    std::array<char, kYearLength> Year{};  // of the team at bat, for its intentional-walk share
    float MeanSpeed = 0;                   // of the team at bat
    // The fielding league's double, triple and home-run shares of its hits,
    // and its walk, single, double, triple and home-run rates.
    std::array<float, 3> HitShares{};
    std::array<float, 5> LeagueRates{};
    // The league offences each side is normalised between across eras (own
    // and target of the batter, then of the pitcher); 0 for a side that is not.
    std::array<float, 4> EraOffences{};

    bool operator==(const MatchupInputs& other) const { return std::memcmp(this, &other, sizeof *this) == 0; }
};
static_assert(sizeof(MatchupInputs) == 4 * (6 + 7 + 3 + 1 + 2 + 1 + 3 + 5 + 4), "MatchupInputs has no padding");

// The static part of a matchup's bands: the lines, both sides' rates after
// league strength and era normalisation (with no home-run form, before
// today's home runs), the walk chance by the odds ratio and the four hit
// chances of those rates. The situation (adjustment, three on, pitch-around,
// today's home runs, form) is applied to them on every plate appearance.
struct MatchupFigures {
    MatchupLines Lines;
    MatchupRates Rates;
    float WalkOdds = 0;
    HitChances Hits;
};

struct MatchupMemo {
    bool Known = false;
    MatchupInputs Inputs;
    MatchupFigures Figures;
};

struct EngineMemoRecord {
    Table<EnduranceMemo, 1, 2> Endurance;  // by team
    // The last few year texts asked for (the two teams' and the managers'
    // reference year, asked in turn), the oldest replaced first.
    Table<EraShareMemo, 1, 4> EraShare;
    int32_t EraShareNext = 1;  // the entry replaced next
    // By the batter's roster slot and team at bat, then the pitcher's slot.
    Table2<Table<MatchupMemo, 10, 35>, 0, 51, 1, 2> Matchup;
};

extern EngineMemoRecord EngineMemo;

}  // namespace bb
