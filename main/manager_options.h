// "Manager Options and other Preferences": before a manually managed game,
// which teams the computer manages, the play-by-play delay, sound, the
// background photograph, the announcer, cross-era normalisation and
// performance focusing.
#pragma once

#include "screen/forms.h"

namespace bb {

// Draws the box, runs the form until its answers pass the checks and applies
// them to the shared records. Esc and a click on the close glyph leave it.
void ManagerOptionsDialog(FormFields& fields);

}  // namespace bb
