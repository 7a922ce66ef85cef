// The stolen-base attempt the batting team's manager orders between pitches
// (or the runners' break on a hit-and-run whose pitch the batter missed).
#pragma once

namespace bb {

// Plays one attempt: a steal of second or third, a double steal by the
// runners on first and second, or a steal of home (alone or with the runner
// on first). Moves the runners, credits the fielders and the scorer, logs the
// steal or the caught stealing (ForcedPlayCode 90 when a runner was caught),
// and always takes the plate appearance back: no pitch to the batter was
// settled by it. Has an error trap: a failure is reported and the attempt
// stays as far as it got.
void STEAL();

}  // namespace bb
