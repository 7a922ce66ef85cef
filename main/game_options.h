// The options form of a game in progress (the key "O"): quick play, either
// team to or from the computer manager, the play-by-play delay, the colour
// scheme, a new background, sound, the announcer, performance focusing and
// the two pauses. The answers go straight into the shared records, so the
// game plays on with them at once.
#pragma once

#include <cstdint>

#include "screen/forms.h"

namespace bb {

inline constexpr int32_t GameOptionsFieldCount = 12;

// Loads the form's layout into fields; the field count.
int32_t ReadGameOptionsForm(FormFields& fields);

// Proposes the current values, runs the form until its answers pass the
// checks and applies them. The caller has drawn the "Options" box.
void GameOptionsDialog(int32_t fieldCount, FormFields& fields);

}  // namespace bb
