// The built-in tables that start-up fills once for the whole run.
#include "shared/constants.h"

#include <array>

namespace bb {

namespace {

template <class T, int Lo, int Hi, size_t N>
void FillFrom(Table<T, Lo, Hi>& table, int first, const std::array<T, N>& values) {
    for (size_t i = 0; i < N; ++i) table[first + static_cast<int>(i)] = values[i];
}

}  // namespace

void FillBuiltInTables() {
    StartupTablesRecord& t = StartupTables;

    // Index 11 is a single blank: the abbreviation of "no position".
    FillFrom(t.PositionAbbrev, 1,
             std::array<std::string, 11>{"P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", " "});
    FillFrom(t.FielderLocation, 1,
             std::array<std::string, 9>{"the mound", "the catcher", "first", "second", "third", "short", "left",
                                        "center", "right"});
    // Looked up by the team file's "COL=" keyword, so the order is the colour number.
    FillFrom(t.ColorNames, 0,
             std::array<std::string, 16>{"BLACK", "BLUE", "GREEN", "CYAN", "RED", "MAGENTA", "BROWN", "DONTUSE", "GRAY",
                                         "BRIGHT BLUE", "BRIGHT GREEN", "BRIGHT CYAN", "BRIGHT RED", "BRIGHT MAGENTA",
                                         "YELLOW", "WHITE"});
    FillFrom(t.PositionChanceWeight, 0,
             std::array<float, 11>{0.0f, 1.0f, 1.0f, 2.2f, 5.7f, 2.9f, 4.8f, 1.85f, 2.45f, 1.85f, 0.0f});
    FillFrom(t.LeagueFieldingPct, 1,
             std::array<float, 10>{.952f, .99f, .993f, .981f, .953f, .967f, .977f, .984f, .981f, .999f});

    // Pitches added to the pitcher's count, by a random index 1..10.
    FillFrom(t.PitchesOnOut, 1, std::array<int32_t, 10>{1, 1, 2, 3, 3, 4, 4, 4, 5, 6});
    FillFrom(t.PitchesOnHit, 1, std::array<int32_t, 10>{1, 1, 2, 3, 3, 4, 4, 5, 5, 6});
    FillFrom(t.PitchesOnStrikeout, 1, std::array<int32_t, 10>{3, 3, 4, 5, 5, 5, 6, 6, 6, 7});
    FillFrom(t.PitchesOnWalk, 1, std::array<int32_t, 10>{4, 4, 5, 5, 5, 5, 5, 6, 6, 8});
}

}  // namespace bb
