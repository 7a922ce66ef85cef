/*
 * Builds the play's notation in one shared string: Set functions replace the text, Append
 * functions extend what is already there.
 */
#include "engine/notation.h"

#include "engine/fielding_credits.h"
#include "shared/game_state.h"

namespace bb {

void SetNotation(std::string_view text) { PlayState.ScoringNotation.assign(text); }
void AppendNotation(std::string_view text) { PlayState.ScoringNotation.append(text); }
// Compares the whole text: "E-6" does not match "E-".
bool NotationIs(std::string_view text) { return PlayState.ScoringNotation == text; }

// The 1 is a repeat count, leaving a one-character text.
void SetFielderNotation(int32_t position) { PlayState.ScoringNotation.assign(1, PositionDigit(position)); }

void SetNotationWithFielder(std::string_view text, int32_t position) {
    SetNotation(text);
    PlayState.ScoringNotation.push_back(PositionDigit(position));
}

void AppendNotationWithFielder(std::string_view text, int32_t position) {
    AppendNotation(text);
    PlayState.ScoringNotation.push_back(PositionDigit(position));
}

}  // namespace bb
