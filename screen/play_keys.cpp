#include "screen/play_keys.h"

#include <string>

#include "screen/play_text.h"
#include "shared/basic.h"

namespace bb {

namespace {

// A computed code is accepted only when the table holds it, so a family
// never hands out a code the catalogue was not written for.
PlayKey Listed(const std::string& code, const char* what) {
    for (PlayKey k : kAllPlayKeys)
        if (k == code) return k;
    throw RunTimeError(kErrSubscript, std::string(what) + ": no play code " + code);
}

std::string Digit(int32_t n) { return (n >= 0 && n <= 9) ? std::string(1, static_cast<char>('0' + n)) : "?"; }

}  // namespace

PlayKey PlayGrounderKey(int32_t position, int32_t step) {
    return Listed("02" + Digit(position) + Digit(step) + "00", "grounder");
}

PlayKey PlayRollerKey(int32_t position, int32_t step, int32_t variant) {
    return Listed("03" + Digit(position) + Digit(step) + "0" + Digit(variant), "roller");
}

PlayKey PlayDeepFlyKey(int32_t step, int32_t detail) {
    return Listed("070" + Digit(step) + "0" + Digit(detail), "deep fly");
}

PlayKey PlayGapDriveKey(int32_t step, int32_t detail) {
    if (step > 3) throw RunTimeError(kErrSubscript, "gap drive step " + std::to_string(step));
    return Listed("100" + Digit(step) + "0" + Digit(detail), "gap drive");
}

PlayKey PlayDoubleKey(int32_t step, int32_t detail) {
    return Listed("110" + Digit(step) + "0" + Digit(detail), "double");
}

PlayKey PlayOutfieldSingleKey(int32_t position, int32_t step, int32_t variant) {
    return Listed("12" + Digit(position) + Digit(step) + "0" + Digit(variant), "outfield single");
}

PlayKey PlayStrikeoutKey(int32_t step, int32_t detail) {
    return Listed("190" + Digit(step) + "0" + Digit(detail), "strikeout");
}

PlayKey PlayMisplayKey(int32_t position, int32_t detail) {
    return Listed("21" + Digit(position) + "00" + Digit(detail), "misplay");
}

void LookupPlayText(PlayKey key, int32_t player1, int32_t team1, int32_t player2, int32_t team2) {
    LookupPlayText(key.substr(0, 2), key.substr(2, 1), key.substr(3, 1), key.substr(4, 2), player1, team1, player2,
                   team2);
}

}  // namespace bb
