// What the hit and steal plays share when a manager has to decide inside a
// play: who decides (a human or the computer's rules), the yes/no pop-ups,
// and the score as the decisions read it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bb {

// The team at bat is run by a human who makes his own base-running calls
// (not AUTOCOACH), and the team in the field by a human who makes his own
// defensive calls (not AUTODEFENSE).
bool HumanOffence();
bool HumanDefence();

// Shows the question in a pop-up at OriginRow + 10 and OriginCol + col and
// waits for a key: "Y" or "y" is yes, any other key no.
bool AskYes(int32_t col, std::string_view question);

// The question followed by the runner's chance of making it:
// " Score runner from 2nd? [y/N]  " and 85 give " Score runner from 2nd? [y/N]  (85%)".
std::string WithChance(std::string_view question, int32_t percent);

// Runs the team at bat needs to tie: the fielding team's score minus its own.
int32_t RunsBehind();

// When plays are shown: the lines queued so far are shown on the ticker, the
// queue is emptied and the play pauses for ms milliseconds.
void ShowTickerAndPause(int32_t ms);

}  // namespace bb
