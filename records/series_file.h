// Series files (".SER"): a text file in DataPath, one entry per line, each an
// option string (as a rule "/V:" visitor, "/H:" home, "/N:" games, default
// 1). Options other than those stay in force for the following lines. Lines
// of blanks only are skipped. There is no header and no restart.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bb {

// DataPath + SeriesFile: the series of the run.
std::string SeriesFilePath();

// Games of one series line: 0 for an empty or all-blank line, the number
// after "/N:" (the rest of the line read as a number, rounded, never below
// 0) when it has one, else 1. A line of 0 games is skipped by the run.
int32_t SeriesLineGames(std::string_view line);

// Games in the run's series file (0 when it is missing).
int32_t CountSeriesGames();

}  // namespace bb
