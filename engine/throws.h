// The outfielder's throw on the runners after a single or a double. The hit
// procedures decide who runs and how likely each runner is to be thrown out;
// THROWOUT plays the throw.
#pragma once

#include <cstdint>

namespace bb {

// Plays the throw on the runner the outfielder in WhoAtPos throws on, by the
// kind of hit in HitType (1 single, 2 double; any other kind: no throw).
//  firstBases: bases the runner on first tries to take (2 = to third on a
//    single, 3 = home on a double);
//  secondBases: bases the runner on second tries to take (2 = home on a single);
//  scoreOutChance: out chance in per cent of the runner trying to score (from
//    second on a single, from first on a double; 0 = always safe);
//  thirdOutChance: out chance in per cent of the runner from first trying for
//    third on a single;
//  throwToThird, holdBatter: the single's defensive choices (the defence threw
//    to third instead of home / conceded the run and held the batter); they
//    only choose the narration.
// A runner put out is credited to the pitcher's GameOuts, the thrower and the
// receiver, recorded in RunnerOutPlayer/RunnerOutNotation/RunnerOutBase and
// taken off his base, so that the caller's Advance with the same counts skips
// him. Outs is not raised here: the caller adds the out after its Advance.
// Has an error trap: a failure is reported and the throw stays as far as it got.
void THROWOUT(int32_t firstBases, int32_t secondBases, int32_t scoreOutChance, int32_t thirdOutChance,
              bool throwToThird, bool holdBatter);

}  // namespace bb
