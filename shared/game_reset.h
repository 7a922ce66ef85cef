// What is cleared for each configuration read, each half-inning, each batter
// and each event of the game loop. Each scope is one function that clears
// exactly what that scope clears; the per-game clearing is ClearGameArrays
// (shared/game_counters.h), which calls ClearPitchersOfRecord.
#pragma once

#include <cstdint>

namespace bb {

// Every configuration read: the game numbering and the run kind start afresh.
void ResetForConfigurationRead();

// Every game: the pitchers of record and the save candidates back to 0.
void ClearPitchersOfRecord();

// The start of every half-inning (before the scoreboard column is chosen).
void ResetHalfInning();

// The scoreboard column of an inning: columns 1..10 repeat for every block of
// ten innings, and from the 51st inning on everything goes in column 1.
int32_t InningColumnOf(int32_t inning);
// Sets InningColumn from Inning and, at the top of innings 1, 11, 21, 31, 41
// and 51, empties the scoreboard's run columns for the new block of ten.
void SetInningColumn();

// After a completed plate appearance with fewer than three outs: the next
// batter comes up and the flags of the last play are cleared.
void ResetNewBatter();

// Every pass of the loop before the key loop (and again after a manager move).
void ResetEvent();

// The count on the batter: pitch-outs and wild pitches thrown to him.
void NewCount();

// The computer manages both teams.
void ComputerManagesBoth();

}  // namespace bb
