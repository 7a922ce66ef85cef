// The fielding plays and the hits that the outcome engine and the
// out-or-error play hand a ball to.
#pragma once

#include <string_view>

namespace bb {

// A ground ball fielded cleanly by the infielder in WhoAtPos; ScoringNotation
// holds his digit. Records the outs, runs, credits and notation of the play.
// The caller adds the batter's out to the pitcher's GameOuts afterwards, so a
// play that retires nobody takes one back and a double play adds one.
void Ground();

// A ball in the air caught by the fielder in WhoAtPos (already credited with
// the putout, ScoringNotation set to his digit). lineDrive: a liner to an
// infielder that may double a runner off; deep: a deep fly; quickTag: in
// quick play, the runners read the fly as one to tag up on; variant: the
// two-digit message variant of the narration. Records the out itself; the
// caller adds it to the pitcher's GameOuts.
void FLY(bool lineDrive, bool deep, bool quickTag, std::string_view variant);

// The hits. With ErrorAdvance set (a misplayed ball) the single and the
// double credit no hit and charge the batter as reached on an error; the
// single then moves the runners one base with InfieldHit, two with
// ReachedOnError.
void HitSingle();
void HitDouble();
void HitTriple();
void HomeRun();

}  // namespace bb
