// The "Statistics Recording" dialog: the names of the files a run writes
// (statistics, line score, box score, score card, StarBox), each with a
// "Clear" answer that erases an existing file first, a picker of the
// statistics files there are, and the protection of a statistics file that
// an unfinished schedule run uses.
#pragma once

#include <cstdint>

#include "screen/forms.h"

namespace bb {

// Draws the window and fills fields with the form's layout and the current
// names (the Clear answers "N").
void DrawStatRecordingForm(FormFields& fields);

// Runs the form until its answers pass or it is cancelled; returns the key
// (KeyF3: cancelled, nothing changed). On acceptance sets StatFile,
// LineScoreFile, BoxScoreFile, ScoreCardFile and StarBoxFile and erases,
// in WritePath, the files whose Clear answer is "Y". A name that holds a
// folder ("\", "/", ":" or "..") is refused: every file lies in WritePath.
int32_t StatRecording(FormFields& fields);

// The dialog drawn and run: false when it was left with F3.
bool AskRecordingNames();

}  // namespace bb
