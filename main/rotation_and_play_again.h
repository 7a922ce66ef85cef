// Two small forms: the default pitching rotation of a schedule or series run,
// and "Play again with same teams?" after a game.
#pragma once

#include <cstdint>

#include "screen/forms.h"

namespace bb {

// Sets RotationMethod (the order letter or a pitcher's number, then the
// number of starters: "S5" as proposed) and SpotStarters. F3 empties
// RotationMethod: the run's set-up starts over.
void RotationMethodDialog(FormFields& fields);

// The key that closed the form: Esc with the answer ("Y" or "N") in the value
// of field 1, or F3 when the person cancelled.
int32_t PlayAgainPrompt(FormFields& fields);

}  // namespace bb
