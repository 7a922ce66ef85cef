// The outcomes that need no fielding play: the walk (also the intentional
// walk and ball four on a pitch-out), the hit batsman and the strikeout, with
// the dropped third strike that can still put the batter on first.
#pragma once

namespace bb {

void Walk();
void HitByPitch();
void Strikeout();

}  // namespace bb
