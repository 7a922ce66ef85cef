/*
 * Turns numbers decided during play into catalogue codes. A builder puts its digits into six
 * characters and Listed looks them up, returning the table's entry or raising an error; the last
 * function splits a code into the four parts the text lookup takes.
 */
#include "screen/play_keys.h"

#include <algorithm>
#include <array>
#include <string>

#include "screen/play_text.h"
#include "shared/basic.h"

namespace bb {

namespace {

// Sorted at compile time, so the binary search does not depend on the order in the header.
constexpr auto kSortedPlayKeys = [] {
    auto keys = kAllPlayKeys;
    std::sort(keys.begin(), keys.end());
    return keys;
}();

// A code made of six characters.
using Code = std::array<char, 6>;

// No listed code contains "?", so an out-of-range number fails the lookup.
char Digit(int32_t n) { return (n >= 0 && n <= 9) ? static_cast<char>('0' + n) : '?'; }

// A computed code is accepted only when the table holds it, so a family
// never hands out a code the catalogue was not written for.
PlayKey Listed(const Code& code, const char* what) {
    const std::string_view wanted(code.data(), code.size());
    const auto it = std::lower_bound(kSortedPlayKeys.begin(), kSortedPlayKeys.end(), wanted);
    // Returns the table's view, not wanted, which points into the caller's temporary characters.
    if (it != kSortedPlayKeys.end() && *it == wanted) return *it;
    throw RunTimeError(kErrSubscript, std::string(what) + ": no play code " + std::string(wanted));
}

}  // namespace

PlayKey PlayGrounderKey(int32_t position, int32_t step) {
    return Listed({'0', '2', Digit(position), Digit(step), '0', '0'}, "grounder");
}

PlayKey PlayRollerKey(int32_t position, int32_t step, int32_t variant) {
    return Listed({'0', '3', Digit(position), Digit(step), '0', Digit(variant)}, "roller");
}

PlayKey PlayDeepFlyKey(int32_t step, int32_t detail) {
    return Listed({'0', '7', '0', Digit(step), '0', Digit(detail)}, "deep fly");
}

PlayKey PlayGapDriveKey(int32_t step, int32_t detail) {
    // Codes 100400 and 100500 are in the table but belong to other plays, so step 4 or 5 with
    // detail 0 would pass the lookup.
    if (step > 3) throw RunTimeError(kErrSubscript, "gap drive step " + std::to_string(step));
    return Listed({'1', '0', '0', Digit(step), '0', Digit(detail)}, "gap drive");
}

PlayKey PlayDoubleKey(int32_t step, int32_t detail) {
    return Listed({'1', '1', '0', Digit(step), '0', Digit(detail)}, "double");
}

PlayKey PlayOutfieldSingleKey(int32_t position, int32_t step, int32_t variant) {
    // Position 8, step 2, variant 3 gives "128203".
    return Listed({'1', '2', Digit(position), Digit(step), '0', Digit(variant)}, "outfield single");
}

PlayKey PlayStrikeoutKey(int32_t step, int32_t detail) {
    return Listed({'1', '9', '0', Digit(step), '0', Digit(detail)}, "strikeout");
}

PlayKey PlayMisplayKey(int32_t position, int32_t detail) {
    // Position 3 with detail 1 gives "213001"; detail 0 gives "213000", which is not listed and
    // raises the error.
    return Listed({'2', '1', Digit(position), '0', '0', Digit(detail)}, "misplay");
}

void LookupPlayText(PlayKey key, int32_t player1, int32_t team1, int32_t player2, int32_t team2) {
    // "128203" is passed on as "12", "8", "2" and "03".
    LookupPlayText(key.substr(0, 2), key.substr(2, 1), key.substr(3, 1), key.substr(4, 2), player1, team1, player2,
                   team2);
}

}  // namespace bb
