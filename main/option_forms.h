// What the option dialogs share: the test of a one-letter answer and the
// cross-era normalisation answer with its message.
#pragma once

#include <string_view>

namespace bb {

// The answer is one character, one of letters.
bool AnswerIn(std::string_view answer, std::string_view letters);

// A normalisation answer (right-trimmed): empty; "H", "V" or "B"; or a year
// and a league, four digits and a letter ("1998A").
bool EraAnswerValid(std::string_view answer);
inline constexpr std::string_view EraAnswerMessage = "Response must be [H, V, B] or [####L] where ####=Year L=League";

// The cursor parked at the top left and hidden, as every form leaves it.
void HideFormCursor();

}  // namespace bb
