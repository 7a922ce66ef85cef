// The box score of the game being played or just finished: written whole to
// the work file "~BOX.PRN" in the write folder (shown by the text viewer),
// and copied with a dated header to the star performances file, the box
// score file of the run, or a printer.
#pragma once

#include <string>
#include <string_view>

namespace bb {

inline constexpr std::string_view BoxScoreWorkFile = "~BOX.PRN";

// WritePath + "~BOX.PRN".
std::string BoxScoreWorkPath();

// Writes the work file, replacing it only once the whole box score is built.
// A run-time error is reported ("ERROR: BoxScore") and leaves the previous
// work file as it was; false then (and when the file cannot be written), so
// callers never copy a box score of another game.
bool BoxScore();

// Appends the dated header, the game's highlights when asked, and the work
// file's lines (a leading "~" dropped) to the target: a printer for
// "LPT1".."LPT9", else the output file of that name. False when the work
// file cannot be read or the target cannot be written.
bool CopyBoxScore(std::string_view target, bool withHighlights);

}  // namespace bb
