// The highlights of a run: the in-memory list the standings window shows,
// the first five of the current game (shown at its end and written at the
// head of the star box score), and the text being recorded.
#pragma once

#include <cstdint>
#include <string>

#include "shared/table.h"

namespace bb {

// One highlight of the list: the game's number in the run and its text, cut
// to 40 characters (the highlights file keeps the full text).
struct HighlightEntry {
    static constexpr int32_t kTextWidth = 40;
    int32_t GameNumber = 0;
    std::string Text;  // exactly kTextWidth characters, blank-padded
};

struct HighlightsRecord {
    static constexpr int32_t kCapacity = 400;
    static constexpr int32_t kGameCapacity = 5;
    Table<HighlightEntry, 0, kCapacity> List;  // 1..HighlightCount; element 0 unused
    int32_t HighlightCount = 0;
    Table<std::string, 0, kGameCapacity> GameHighlights;  // 1..GameHighlightCount, full length
    int32_t GameHighlightCount = 0;
    // A highlight of the game now ending entered the list.
    bool HighlightsFound = false;
    std::string HighlightText;  // the text being recorded

    HighlightEntry& operator[](int32_t i) { return List[i]; }
    const HighlightEntry& operator[](int32_t i) const { return List[i]; }
};
extern HighlightsRecord Highlights;

// The run's list, the game's texts and the flag back to empty (on the way
// back to the main menu).
void ClearHighlights();
// The game's own texts only (before the end-of-game triggers, and once the
// star box score has used them).
void ClearGameHighlights();

}  // namespace bb
