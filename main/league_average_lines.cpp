#include "main/league_average_lines.h"

namespace bb {

void BeginLeagueAverageLines() {}
void ParseLeagueAverageLine(const std::string&) {}

}  // namespace bb
