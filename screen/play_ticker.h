// The play-by-play ticker: the queued lines of the current play shown three
// at a time at the top right of the game screen (rows 2-4 from column 44),
// paced by the game speed, and spoken by the announcer program when sound
// and the announcer are on and one is present in the current folder.
#pragma once

#include <cstdint>

namespace bb {

// Shows lines 1..PlayTextCount. pause: wait between lines (200 ms x
// PlayDelay, and 175 ms x PlayDelay more after lines 3 and 6); blinkFielder:
// after the first line, blink the name of the fielder who first fielded the
// ball. The queue is left as it is: the caller empties it. In quick play only
// "Quick Play Mode" is shown.
void ShowPlayByPlay(bool pause, bool blinkFielder);

}  // namespace bb
