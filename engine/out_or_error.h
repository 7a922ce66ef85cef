// A batted ball that the outcome engine made an out: a strikeout, a ground
// ball or a ball in the air, the fielder who takes it, and whether he makes
// the play or misplays it.
#pragma once

#include <cstdint>

namespace bb {

// Called only by the outcome engine. Has an error trap: a failure inside is
// reported and the play stays as far as it got.
void OUTorERR();

// The outfielder at the position may err on a base hit: ErrorCommitted tells,
// and on an error every runner (the batter too) moves up one base.
void FieldingErrorCheck(int32_t position);

}  // namespace bb
