// The scorebook notation of the play (PlayState.ScoringNotation) as the play
// procedures build it: fielders by their position digit (1 P .. 9 RF).
#pragma once

#include <cstdint>
#include <string_view>

namespace bb {

void SetNotation(std::string_view text);
void AppendNotation(std::string_view text);
bool NotationIs(std::string_view text);

// The fielder's digit alone ("6"): a batted ball he fielded or caught.
void SetFielderNotation(int32_t position);
// text followed by the fielder's digit: "E-" + 6 is "E-6", "I-FLY-" + 4 is "I-FLY-4".
void SetNotationWithFielder(std::string_view text, int32_t position);
// Appends text followed by the fielder's digit: "/E-" + 8 makes "1B/E-8".
void AppendNotationWithFielder(std::string_view text, int32_t position);

}  // namespace bb
